// minisign's public and secret key files as Debian's minisign writes them, and texts that are
// not keys. The password-protected key is opened in minisign_round_trip_test.cpp, where its
// slow derivation is paid once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "signing/public_key.h"
#include "signing/secret_key.h"
#include "signing_fixtures.h"

namespace bagquote {
namespace {

using testing::keyPath;
using testing::readFixture;

// The base64 line of the factory public key, which is also what `publicKeyText` must write back.
constexpr std::string_view kFactoryKeyLine =
    "RWT3KC2heJxXjTizLP/PTSx0GI6d27BnwD1fMM5A9IFLoRVFiCzbVY//";

// The whole file, the bare line with or without LF or CR LF, and any untrusted comment text each
// read as the same key.
TEST(PublicKeyReading, TheFileTheKeyLineAloneAndItsLineEndsAllGiveTheKey) {
    const std::string file = readFixture(keyPath("factory.pub"));
    const std::string line(kFactoryKeyLine);
    for (const std::string& text :
         {file, line, line + "\n", line + "\r\n", "untrusted comment: mine\r\n" + line + "\r\n"}) {
        SCOPED_TRACE(text);
        const PublicKeyReading reading = readPublicKey(text);
        ASSERT_TRUE(reading.key) << reading.error;
        // The key id prints as sixteen hex digits.
        EXPECT_EQ(keyIdText(reading.key->id), "8D579C78A12D28F7");  // as `minisign -G` said
        // Reading then writing the key gives back the exact line, so the two round-trip.
        EXPECT_EQ(publicKeyText(*reading.key), kFactoryKeyLine);
    }
}

TEST(PublicKeyReading, TextsThatAreNoPublicKeyAreRefusedSayingWhy) {
    const std::string line(kFactoryKeyLine);
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "expected an \"untrusted comment:\" line and the key, or the key alone"},
        {line.substr(0, 52), "the key is not 42 bytes in base64"},
        {line + "AAAA", "the key is not 42 bytes in base64"},
        {" " + line, "the key is not 42 bytes in base64"},
        // "RUT": the algorithm "ED", which names hashed signatures, not keys.
        {"RU" + line.substr(2), "not an Ed25519 key"},
        {"comment: mine\n" + line,
         "expected an \"untrusted comment:\" line and the key, or the key alone"},
        {readFixture(keyPath("factory.pub")) + "one more line\n",
         "expected an \"untrusted comment:\" line and the key, or the key alone"},
        // A secret key is no public key.
        {readFixture(keyPath("factory.key")), "the key is not 42 bytes in base64"},
    };
    // Each error carries the same prefix, then the reason: 52 characters, four extra, or a leading
    // space each break the base64 length check. A first line that does not start with "untrusted
    // comment:" or an extra line breaks the layout check. A secret key file's line has another
    // length.
    for (const auto& [text, error] : cases) {
        SCOPED_TRACE(text);
        const PublicKeyReading reading = readPublicKey(text);
        EXPECT_FALSE(reading.key);
        EXPECT_EQ(reading.error, "not a minisign public key: " + error);
    }
}

// An argument that reads as a key is taken as one; otherwise it is opened as a path.
TEST(PublicKeyReading, AnArgumentIsTheKeyTextOrAFileThatHoldsOne) {
    EXPECT_TRUE(readPublicKeyFileOrText(std::string(kFactoryKeyLine)).key);
    const PublicKeyReading fromFile = readPublicKeyFileOrText(keyPath("factory.pub"));
    ASSERT_TRUE(fromFile.key) << fromFile.error;
    EXPECT_EQ(publicKeyText(*fromFile.key), kFactoryKeyLine);

    const std::string missing = keyPath("no-such.pub");
    // A path that does not exist gives "neither a file nor a key" plus the reason the argument
    // failed as key text.
    EXPECT_EQ(readPublicKeyFileOrText(missing).error,
              "\"" + missing +
                  "\" is neither a file nor a key: not a minisign public key: the key is not 42 "
                  "bytes in base64");
    const std::string secret = keyPath("factory.key");
    // A file that exists but holds no public key is named by its path in front of the reading
    // error.
    EXPECT_EQ(readPublicKeyFileOrText(secret).error,
              secret + ": not a minisign public key: the key is not 42 bytes in base64");
}

TEST(SecretKeyReading, AKeyWithoutAPasswordOpensAndBelongsToItsPublicKey) {
    const std::string text = readFixture(keyPath("factory.key"));
    EXPECT_FALSE(secretKeyNeedsPassword(text));
    // This key has no password, so whatever password is passed plays no part.
    const SecretKeyReading opened = openSecretKey(text, "any password is ignored");
    ASSERT_TRUE(opened.key) << opened.error;
    EXPECT_EQ(opened.fault, SecretKeyFault::none);
    // The public half inside the secret key must equal the key in `factory.pub`.
    EXPECT_EQ(publicKeyText(opened.key->publicKey()),
              publicKeyText(*readPublicKey(readFixture(keyPath("factory.pub"))).key));
}

TEST(SecretKeyReading, ADamagedOrForeignTextIsRefused) {
    const std::string text = readFixture(keyPath("factory.key"));
    // The base64 line starts just after the first newline, the one that ends the untrusted
    // comment.
    const std::size_t keyLine = text.find('\n') + 1;
    // Base64 characters: 1 (the algorithms), 100 (in the secret half of the key), 150 (in its
    // public half).
    const auto changedAt = [&](std::size_t offset) {
        std::string changed = text;
        char& character = changed[keyLine + offset];
        character = character == 'A' ? 'B' : 'A';
        return changed;
    };
    const struct {
        std::string name;
        std::string text;
        std::string error;
    } cases[] = {
        {"empty", "",
         "not a minisign secret key: expected an \"untrusted comment:\" line and the key"},
        {"a public key", readFixture(keyPath("factory.pub")),
         "not a minisign secret key: the key is not 158 bytes in base64"},
        {"cut short", text.substr(0, text.size() - 20),
         "not a minisign secret key: the key is not 158 bytes in base64"},
        {"another algorithm", changedAt(1), "not a minisign secret key: unknown algorithms"},
        {"a changed byte of the secret half", changedAt(100),
         "the secret key is damaged: its two halves do not belong together"},
        {"a changed byte of the public half", changedAt(150),
         "the secret key is damaged: its two halves do not belong together"},
    };
    for (const auto& [name, damaged, error] : cases) {
        SCOPED_TRACE(name);
        // None of these damaged texts is reported as needing a password, and each fails as
        // `unreadable`, never as `wrongPassword`.
        EXPECT_FALSE(secretKeyNeedsPassword(damaged));
        const SecretKeyReading opened = openSecretKey(damaged, "");
        EXPECT_FALSE(opened.key);
        EXPECT_EQ(opened.fault, SecretKeyFault::unreadable);
        EXPECT_EQ(opened.error, error);
    }
}

TEST(SecretKeyReading, AFileTellsWhetherItsKeyNeedsAPassword) {
    EXPECT_TRUE(secretKeyFileNeedsPassword(keyPath("locked.key")));
    EXPECT_FALSE(secretKeyFileNeedsPassword(keyPath("factory.key")));
    // A file that cannot be read reports false, not an error.
    EXPECT_FALSE(secretKeyFileNeedsPassword(keyPath("no such.key")));
}

TEST(SecretKeyReading, AFileIsNamedInItsError) {
    const std::string path = keyPath("factory.pub");
    EXPECT_EQ(openSecretKeyFile(path, "").error,
              path + ": not a minisign secret key: the key is not 158 bytes in base64");
    // `keyPath("")` is the key folder itself, so reading fails and the system's reason follows the
    // path.
    EXPECT_EQ(openSecretKeyFile(keyPath(""), "").error,
              keyPath("") + ": cannot read: Is a directory");
}

}  // namespace
}  // namespace bagquote
