// --check-prices with --signature and --public-key: a book signed by Debian's minisign or by the
// signing library verifies and is checked; any change to the book or its signature, another
// key's signature, or a signature or key that cannot be read is refused with exit 2, naming the
// file and the cause.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "engine/prices/built_in_price_book.h"
#include "signing/public_key.h"
#include "signing/secret_key.h"
#include "signing/signature.h"
#include "tests/signing/minisign_program.h"
#include "tests/signing/signing_fixtures.h"

namespace bagquote {
namespace {

using testing::keyPath;
using testing::lineStart;
using testing_support::CliRun;
using testing_support::runCliCapturing;

// Passed to --public-key as the key's text rather than as a file path. The first test expects it
// to verify the same signatures as factory.pub.
constexpr std::string_view kFactoryKeyText =
    "RWT3KC2heJxXjTizLP/PTSx0GI6d27BnwD1fMM5A9IFLoRVFiCzbVY//";
// The first two lines --check-prices writes for the built-in book, before the lines about the
// signature.
constexpr std::string_view kVersionAndDate =
    "version: 2013-V6.5版--8月08日更新\ndate: 2013-08-08\n";

class SignedBookTest : public ::testing::Test {
public:  // to the cases' lambdas, which spoil the book or its signature
    void SetUp() override {
        // The process id keeps test processes apart, and TearDown removes the folder after each
        // test.
        folder_ = std::filesystem::temp_directory_path() /
                  ("bagquote-cli-signed-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        book_ = path("prices.json");
        signature_ = book_ + ".minisig";
        // Each test starts from the built-in book's exact text.
        write(book_, std::string(builtInPriceBookText()));
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    static void write(const std::string& path, const std::string& bytes) {
        // Binary mode writes the bytes unchanged. The temporary stream closes at the end of the
        // statement, so the file is complete before the CLI or read sees it.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const std::string& path) { return testing::readFixture(path); }

    // Signs the book as it stands with a key of the fixtures, by minisign or by the library.
    void signWith(std::string_view keyName, bool byMinisign, const std::string& comment) {
        if (byMinisign) {
            const testing::ProgramRun run = testing::runMinisign(
                {"-S", "-s", keyPath(keyName), "-m", book_, "-x", signature_, "-t", comment});
            // An ASSERT here returns from signWith only, so the calling test carries on to its own
            // checks.
            ASSERT_EQ(run.exitCode, 0) << run.output;
            return;
        }
        // The fixture's secret key is opened with an empty password.
        SecretKeyReading opened = openSecretKeyFile(keyPath(keyName), "");
        ASSERT_TRUE(opened.key) << opened.error;
        // The library signs the book's bytes as they stand on disk, the same bytes the CLI will
        // read.
        const SignatureWriting signature = signDetached(read(book_), *opened.key, comment);
        ASSERT_EQ(signature.error, "");
        write(signature_, signature.text);
    }

    CliRun check(std::string_view publicKey) {
        return runCliCapturing(
            {"--check-prices", book_, "--signature", signature_, "--public-key", publicKey});
    }

    std::filesystem::path folder_;
    std::string book_;
    std::string signature_;
};

TEST_F(SignedBookTest, ABookSignedByMinisignOrTheLibraryVerifiesWithAKeyFileOrItsText) {
    const std::string publicKeyFile = keyPath("factory.pub");
    for (const bool byMinisign : {true, false}) {
        for (const std::string_view publicKey :
             {std::string_view(publicKeyFile), kFactoryKeyText}) {
            SCOPED_TRACE(std::string(byMinisign ? "minisign" : "the library") + ", key " +
                         std::string(publicKey));
            // Each of the four runs writes a new signature over the last one, so no run depends on
            // the one before.
            signWith("factory.key", byMinisign, "2013-V6.5 for the shop");
            const CliRun run = check(publicKey);
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_EQ(run.err, "");
            // On success the output is the book's version and date, then the signer's key id and
            // the trusted comment.
            EXPECT_EQ(run.out, std::string(kVersionAndDate) +
                                   "signed by: key 8D579C78A12D28F7\n"
                                   "trusted comment: 2013-V6.5 for the shop\n");
        }
    }
}

TEST_F(SignedBookTest, AChangedBookOrSignatureAndAnotherKeysSignatureAreRefused) {
    // The prefix shared by every verification failure: the book, then the signature that did not
    // verify it.
    const std::string notVerified =
        "bagquote-cli: " + book_ + ": not verified by " + signature_ + ": ";
    const struct {
        std::string name;
        std::function<void(SignedBookTest&)> spoil;
        std::string error;
    } cases[] = {
        {"a flipped byte in the book",
         [](SignedBookTest& test) {
             std::string book = read(test.book_);
             // XOR with 0x20 changes a single bit of the byte at offset 100, so the book keeps its
             // size and only its content differs.
             book[100] = static_cast<char>(book[100] ^ 0x20);
             write(test.book_, book);
         },
         notVerified + "the signature does not match the file: changed since it was signed"},
        {"a flipped byte in the signature",
         [](SignedBookTest& test) {
             std::string signature = read(test.signature_);
             // Changes one base64 character of the signature's text while keeping the file's
             // layout.
             testing::changeBase64Character(signature, 1, 40);
             write(test.signature_, signature);
         },
         notVerified + "the signature does not match the file: changed since it was signed"},
        {"another key's signature",
         [](SignedBookTest& test) { test.signWith("stranger.key", true, "stranger"); },
         notVerified + "signed with another key (key id " +
             keyIdText(readPublicKey(read(keyPath("stranger.pub"))).key->id) +
             ", the public key's is 8D579C78A12D28F7)"},
        {"a changed trusted comment",
         [](SignedBookTest& test) {
             std::string signature = read(test.signature_);
             // 17 is the length of minisign's "trusted comment: " prefix, so the words go in front
             // of the comment's text while the signature over that text stays as it was.
             signature.insert(lineStart(signature, 2) + 17, "2099 ");
             write(test.signature_, signature);
         },
         notVerified + "the trusted comment does not match its signature: changed since signing"},
        {"a truncated signature file",
         [](SignedBookTest& test) { write(test.signature_, read(test.signature_).substr(0, 60)); },
         notVerified + "not a minisign signature: 4 lines expected, 2 found"},
        {"an empty signature file", [](SignedBookTest& test) { write(test.signature_, ""); },
         notVerified + "empty, not a minisign signature"},
        {"no signature file",
         [](SignedBookTest& test) { std::filesystem::remove(test.signature_); },
         "bagquote-cli: " + signature_ + ": cannot read: No such file or directory"},
    };
    // Every case starts from a fresh book and a fresh minisign signature, so one case's damage
    // never carries over into the next.
    for (const auto& [name, spoil, error] : cases) {
        SCOPED_TRACE(name);
        write(book_, std::string(builtInPriceBookText()));
        signWith("factory.key", true, "the factory's");
        spoil(*this);
        const CliRun run = check(kFactoryKeyText);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, error + "\n");
    }
}

TEST_F(SignedBookTest, ASignedBookMustStillPassEveryCheck) {
    std::string book(builtInPriceBookText());
    const std::string piece = "\"chargeA\": 0.01";
    // Changes chargeA from 0.01 to -0.01 before signing. The signature is then valid, and only the
    // price book's own checks can refuse it.
    book.replace(book.find(piece), piece.size(), "\"chargeA\": -0.01");
    write(book_, book);
    signWith("factory.key", false, "signed, but wrong");
    const CliRun run = check(kFactoryKeyText);
    EXPECT_EQ(run.exitCode, 2);
    // The error names the book and the field's path within it.
    EXPECT_EQ(run.err, "bagquote-cli: " + book_ + ": fixedCharges.chargeA: must not be negative\n");
}

TEST_F(SignedBookTest, AKeyThatCannotBeReadAndOptionsWithoutTheirPartnerAreRefused) {
    // An empty trusted comment is enough here, because these cases fail before any verification.
    signWith("factory.key", false, "");
    const std::string secretKey = keyPath("factory.key");
    const struct {
        std::vector<std::string_view> arguments;
        std::string error;
    } cases[] = {
        {{"--check-prices", book_, "--signature", signature_, "--public-key", secretKey},
         "public key " + secretKey +
             ": not a minisign public key: the key is not 42 bytes in base64"},
        {{"--check-prices", book_, "--signature", signature_, "--public-key", "RWT3KC2h"},
         "public key \"RWT3KC2h\" is neither a file nor a key: not a minisign public key: the "
         "key is not 42 bytes in base64"},
        {{"--check-prices", book_, "--signature", signature_},
         "--signature and --public-key go together: a signature is checked against a key\n"
         "Try 'bagquote-cli --help'."},
        {{"--check-prices", book_, "--public-key", kFactoryKeyText},
         "--signature and --public-key go together: a signature is checked against a key\n"
         "Try 'bagquote-cli --help'."},
        {{"--prices", book_, "--signature", signature_, "--public-key", kFactoryKeyText},
         "--signature and --public-key apply to --check-prices only\n"
         "Try 'bagquote-cli --help'."},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(error);
        const CliRun run = runCliCapturing(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "bagquote-cli: " + error + "\n");
    }
}

}  // namespace
}  // namespace bagquote
