// Detached minisign signatures over a book, made by Debian's minisign and by the library: a good
// one verifies with its trusted comment; any change to the book, the signature or the trusted
// comment, another key's signature and a file that is no signature are each refused.

#include "signing/signature.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "signing/public_key.h"
#include "signing/secret_key.h"
#include "signing_fixtures.h"

namespace bagquote {
namespace {

using testing::changeBase64Character;
using testing::keyPath;
using testing::lineStart;
using testing::readFixture;
using testing::signedPath;

// On failure this records a test failure and returns a default `PublicKey`, so the test still runs
// on and fails at verification.
PublicKey publicKeyOf(std::string_view name) {
    const PublicKeyReading reading = readPublicKey(readFixture(keyPath(name)));
    EXPECT_TRUE(reading.key) << name << ": " << reading.error;
    return reading.key.value_or(PublicKey{});
}

// Opens the key with an empty password and returns an empty text if opening or signing fails.
std::string librarySignature(std::string_view keyName, const std::string& book,
                             std::string_view trustedComment) {
    SecretKeyReading opened = openSecretKeyFile(keyPath(keyName), "");
    EXPECT_TRUE(opened.key) << opened.error;
    if (!opened.key) return {};
    const SignatureWriting signature = signDetached(book, *opened.key, trustedComment);
    EXPECT_TRUE(signature.error.empty()) << signature.error;
    return signature.text;
}

// A good signature, who made it, and the trusted comment it carries.
struct Origin {
    std::string name;
    std::string signature;
    std::string trustedComment;
};

// Three good signatures of the same book: minisign's default, minisign `-l`, and the library's own
// made now; each goes through every change below.
std::vector<Origin> origins(const std::string& book) {
    return {
        {"minisign", readFixture(signedPath("book.json.minisig")), "bagquote 2026-V7.0 2026-12-13"},
        {"minisign -l (the file itself signed)",
         readFixture(signedPath("book.json.legacy.minisig")), "legacy: the file itself signed"},
        {"the library", librarySignature("factory.key", book, "bagquote 2026-V7.0 signed here"),
         "bagquote 2026-V7.0 signed here"},
    };
}

// A change to the book or its signature, and what the check then says: empty, that it verifies.
struct Change {
    std::string name;
    std::function<void(std::string& book, std::string& signature)> apply;
    std::string refusal;
};

// Built once on the first call. Each `apply` edits copies of the book and signature. An empty
// refusal means the result must still verify, with the origin's trusted comment.
const std::vector<Change>& changes() {
    static const std::vector<Change> table{
        {"none", [](std::string&, std::string&) {}, ""},
        {"untrusted comment rewritten, which nobody signed",
         [](std::string&, std::string& signature) {
             // Replaces the whole first line. The untrusted comment is not signed, so the check
             // still passes.
             signature.replace(0, signature.find('\n'), "untrusted comment: anything at all");
         },
         ""},
        {"line ends CR LF",
         [](std::string&, std::string& signature) {
             std::string crlf;
             for (const char c : signature)
                 crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
             // The same signature with CR LF line ends must still verify.
             signature = crlf;
         },
         ""},
        {"a flipped byte in the book",
         [](std::string& book, std::string&) { book[10] = static_cast<char>(book[10] ^ 0x01); },
         "does not match the file"},
        {"a byte added to the book", [](std::string& book, std::string&) { book += '\n'; },
         "does not match the file"},
        {"a flipped byte in the file's signature",
         [](std::string&, std::string& signature) { changeBase64Character(signature, 1, 40); },
         "does not match the file"},
        {"a flipped byte in the trusted comment's signature",
         [](std::string&, std::string& signature) { changeBase64Character(signature, 3, 20); },
         "trusted comment"},
        {"the key id changed",
         [](std::string&, std::string& signature) { changeBase64Character(signature, 1, 6); },
         "signed with another key"},
        {"the trusted comment changed",
         [](std::string&, std::string& signature) {
             // "trusted comment: " is 17 characters, so "2099 " goes in at the start of the
             // comment text.
             signature.insert(lineStart(signature, 2) + 17, "2099 ");
         },
         "trusted comment does not match"},
        {"the trusted comment left out",
         [](std::string&, std::string& signature) {
             const std::size_t start = lineStart(signature, 2);
             // Keeps the "trusted comment: " prefix but empties the text.
             signature.replace(start, lineStart(signature, 3) - start, "trusted comment: \n");
         },
         "trusted comment does not match"},
        {"truncated to half",
         [](std::string&, std::string& signature) { signature.resize(signature.size() / 2); },
         "not a minisign signature"},
        {"truncated by one character",
         [](std::string&, std::string& signature) {
             signature.resize(signature.size() - 3);  // "=\n" and one more
         },
         "not a minisign signature"},
        {"empty", [](std::string&, std::string& signature) { signature.clear(); },
         "empty, not a minisign signature"},
        {"a line too many",
         [](std::string&, std::string& signature) { signature += "one more line\n"; },
         "not a minisign signature: 4 lines expected, 5 found"},
        {"the book in place of the signature",
         [](std::string& book, std::string& signature) { signature = book; },
         "not a minisign signature"},
    };
    return table;
}

TEST(DetachedSignature, AGoodSignatureVerifiesAndAnyChangeIsRefused) {
    const std::string book = readFixture(signedPath("book.json"));
    const PublicKey factory = publicKeyOf("factory.pub");
    for (const Origin& origin : origins(book)) {
        for (const Change& change : changes()) {
            SCOPED_TRACE(origin.name + ", " + change.name);
            std::string changedBook = book;
            std::string changedSignature = origin.signature;
            change.apply(changedBook, changedSignature);
            const SignatureCheck check = verifyDetached(changedBook, changedSignature, factory);
            // Verifies exactly when no refusal is expected.
            EXPECT_EQ(check.verified, change.refusal.empty()) << check.error;
            if (change.refusal.empty()) {
                EXPECT_EQ(check.trustedComment, origin.trustedComment);
            } else {
                EXPECT_NE(check.error.find(change.refusal), std::string::npos) << check.error;
                // A refused check carries no trusted comment, so nothing from a failed signature
                // can be read as trusted.
                EXPECT_TRUE(check.trustedComment.empty());
            }
        }
    }
}

TEST(DetachedSignature, AnotherKeysSignatureIsRefusedEvenUnderTheRightKeyId) {
    const std::string book = readFixture(signedPath("book.json"));
    const PublicKey factoryKey = publicKeyOf("factory.pub");
    // Signed by the stranger but checked with the factory's key: the id mismatch is reported with
    // both ids.
    std::string signature = librarySignature("stranger.key", book, "stranger");
    SignatureCheck check = verifyDetached(book, signature, factoryKey);
    EXPECT_FALSE(check.verified);
    EXPECT_EQ(check.error, "signed with another key (key id " +
                               keyIdText(publicKeyOf("stranger.pub").id) +
                               ", the public key's is 8D579C78A12D28F7)");
    // The stranger's signature with the factory's key id written in: the signature itself
    // must fail, not only the ids.
    // Fourteen characters hold the algorithm and the key id, and the first four bits of the
    // signature, which a check of the ids alone would not notice.
    const std::string factory = readFixture(signedPath("book.json.minisig"));
    // Copies the factory's fourteen-character prefix over the stranger's. The ids now match, so
    // the refusal must come from the signature failing against the file.
    signature.replace(lineStart(signature, 1), 14, factory.substr(lineStart(factory, 1), 14));
    check = verifyDetached(book, signature, factoryKey);
    EXPECT_FALSE(check.verified);
    EXPECT_NE(check.error.find("does not match the file"), std::string::npos) << check.error;
}

TEST(DetachedSignature, AHashedSignatureClaimedAsOverTheFileItselfIsRefused) {
    const std::string book = readFixture(signedPath("book.json"));
    std::string signature = readFixture(signedPath("book.json.minisig"));
    // "RUT" opens "ED" and a key id whose first byte ends in 11; "RWT" opens "Ed" and the same.
    ASSERT_EQ(signature.substr(lineStart(signature, 1), 3), "RUT");
    // Turns "RUT" into "RWT", which claims a signature over the file itself where the signature is
    // over the hash; it must be refused.
    signature[lineStart(signature, 1) + 1] = 'W';
    EXPECT_FALSE(verifyDetached(book, signature, publicKeyOf("factory.pub")).verified);
}

TEST(DetachedSignature, TheLibrarySignsLikeMinisignAndRefusesACommentOfTwoLines) {
    SecretKeyReading opened = openSecretKeyFile(keyPath("factory.key"), "");
    ASSERT_TRUE(opened.key) << opened.error;
    const SignatureWriting signature = signDetached(
        "bytes", *opened.key, minisignTrustedComment("/srv/site/prices.json", 1797175130));
    ASSERT_TRUE(signature.error.empty());
    // `getline` splits on '\n' and yields no empty piece after the final newline, so four lines
    // means nothing extra follows.
    const std::vector<std::string> lines = [&] {
        std::vector<std::string> split;
        std::istringstream stream(signature.text);
        for (std::string line; std::getline(stream, line);) split.push_back(line);
        return split;
    }();
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[0], "untrusted comment: signature from minisign secret key");
    EXPECT_EQ(lines[1].substr(0, 3), "RUT");  // "ED": over the hash, as minisign signs by default
    EXPECT_EQ(lines[2], "trusted comment: timestamp:1797175130\tfile:prices.json\thashed");
    // The last line is base64 ending in "==" and a newline.
    EXPECT_TRUE(signature.text.ends_with("==\n"));

    // Both a line feed and a lone carriage return make a comment of more than one line.
    for (const std::string_view comment : {"two\nlines", "carriage\rreturn"}) {
        const SignatureWriting refused = signDetached("bytes", *opened.key, comment);
        EXPECT_TRUE(refused.text.empty());
        EXPECT_EQ(refused.error, "the trusted comment must be one line");
    }
    // `kMaxTrustedCommentBytes` is the largest length allowed: one byte more is refused, and
    // exactly the limit is accepted.
    EXPECT_FALSE(signDetached("bytes", *opened.key, std::string(kMaxTrustedCommentBytes + 1, 'x'))
                     .error.empty());
    EXPECT_TRUE(signDetached("bytes", *opened.key, std::string(kMaxTrustedCommentBytes, 'x'))
                    .error.empty());
}

}  // namespace
}  // namespace bagquote
