// The library and Debian's minisign side by side: what the library signs, also with a
// password-protected key, `minisign -V` accepts; what minisign signs now, the library verifies.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "minisign_program.h"
#include "signing/public_key.h"
#include "signing/secret_key.h"
#include "signing/signature.h"
#include "signing_fixtures.h"

namespace bagquote {
namespace {

using testing::keyPath;
using testing::kLockedKeyPassword;
using testing::ProgramRun;
using testing::readFixture;
using testing::runMinisign;
using testing::signedPath;

// Binary mode writes the bytes unchanged. The `ASSERT` only returns from this helper, not from the
// calling test.
void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    ASSERT_TRUE(file.flush()) << path;
}

class MinisignRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs at the same time in separate folders; each test writes
        // the book afresh.
        folder_ = std::filesystem::temp_directory_path() /
                  ("bagquote-signing-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        bookPath_ = folder_ / "prices.json";
        writeFile(bookPath_, book_);
    }
    // Removes the folder with everything in it, including the `.minisig` each test leaves.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Signs the book with the key and asks minisign to verify it with the public key.
    ProgramRun signAndVerifyWithMinisign(const SecretKey& key, const std::string& publicKeyName) {
        const SignatureWriting signature =
            signDetached(book_, key, minisignTrustedComment(bookPath_.string(), 1797175130));
        EXPECT_TRUE(signature.error.empty()) << signature.error;
        // Written as the book's path plus `.minisig`, the file `minisign -V -m` reads by default.
        writeFile(bookPath_.string() + ".minisig", signature.text);
        return runMinisign({"-V", "-p", keyPath(publicKeyName), "-m", bookPath_.string()});
    }

    std::filesystem::path folder_;
    std::filesystem::path bookPath_;
    const std::string book_ = readFixture(signedPath("book.json"));
};

TEST_F(MinisignRoundTrip, WhatTheLibrarySignsMinisignAccepts) {
    SecretKeyReading opened = openSecretKeyFile(keyPath("factory.key"), "");
    ASSERT_TRUE(opened.key) << opened.error;
    const ProgramRun run = signAndVerifyWithMinisign(*opened.key, "factory.pub");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Only the file name from the path goes into the trusted comment, followed by "hashed".
    EXPECT_NE(run.output.find("Trusted comment: timestamp:1797175130\tfile:prices.json\thashed"),
              std::string::npos)
        << run.output;
    // And minisign does check: the stranger's public key refuses it.
    EXPECT_NE(runMinisign({"-V", "-p", keyPath("stranger.pub"), "-m", bookPath_.string()}).exitCode,
              0);
}

TEST_F(MinisignRoundTrip, APasswordProtectedKeyOpensWithItsPasswordOnlyAndSigns) {
    const std::string locked = readFixture(keyPath("locked.key"));
    ASSERT_TRUE(secretKeyNeedsPassword(locked));
    // A wrong password is its own fault, `wrongPassword`, apart from `unreadable`.
    const SecretKeyReading wrong = openSecretKey(locked, "correct horse battery stable");
    EXPECT_FALSE(wrong.key);
    EXPECT_EQ(wrong.fault, SecretKeyFault::wrongPassword);
    EXPECT_EQ(wrong.error, "wrong password for the secret key");

    SecretKeyReading opened = openSecretKey(locked, kLockedKeyPassword);
    ASSERT_TRUE(opened.key) << opened.error;
    EXPECT_EQ(keyIdText(opened.key->id()), "BA731335A49A9410");
    const ProgramRun run = signAndVerifyWithMinisign(*opened.key, "locked.pub");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(MinisignRoundTrip, WhatMinisignSignsNowTheLibraryVerifies) {
    const PublicKey factory = *readPublicKey(readFixture(keyPath("factory.pub"))).key;
    // Two passes: minisign's default signature over the hash, and `-l` over the file itself.
    for (const bool overTheFileItself : {false, true}) {
        SCOPED_TRACE(overTheFileItself ? "-l" : "default");
        std::vector<std::string> arguments{"-S",
                                           "-s",
                                           keyPath("factory.key"),
                                           "-m",
                                           bookPath_.string(),
                                           "-t",
                                           "signed by minisign"};
        if (overTheFileItself) arguments.push_back("-l");
        const ProgramRun run = runMinisign(arguments);
        // `runMinisign` gives minisign no input, so this only works because `factory.key` asks for
        // no password.
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // minisign writes beside the book, so the second pass replaces the first pass's signature.
        const std::string signature = readFixture(bookPath_.string() + ".minisig");
        const SignatureCheck check = verifyDetached(book_, signature, factory);
        EXPECT_TRUE(check.verified) << check.error;
        EXPECT_EQ(check.trustedComment, "signed by minisign");
        // One trailing space added to the book must break the signature.
        EXPECT_FALSE(verifyDetached(book_ + " ", signature, factory).verified);
    }
}

}  // namespace
}  // namespace bagquote
