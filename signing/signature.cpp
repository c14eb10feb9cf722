/*
 * Reads, checks and writes minisign detached signatures with libsodium's Ed25519 and BLAKE2b.
 * parseSignatureFile splits a .minisig text into a SignatureFile whose trustedComment is a view
 * into that text, so it lives only as long as the text does. verifyDetached then checks the key
 * id, the file's signature (over the BLAKE2b-512 hash or over the raw bytes, as the algorithm
 * bytes say) and the comment's signature, in that order. signDetached always writes the hashed
 * form: it signs the hash first, then that signature followed by the trusted comment. Both public
 * entry points call minisign::sodiumReady before any libsodium call.
 */
#include "signing/signature.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "signing/minisign_format.h"

namespace bagquote {
namespace {

// 64 bytes for an Ed25519 signature and 64 for the largest BLAKE2b digest, so a signed hash always
// has the same size.
constexpr std::size_t kSignatureBytes = crypto_sign_ed25519_BYTES;
constexpr std::size_t kHashBytes = crypto_generichash_BYTES_MAX;  // BLAKE2b-512
// The second line: the algorithm, the signer's key id and the signature over the file.
constexpr std::size_t kSignatureLineBytes = 2 + kKeyIdBytes + kSignatureBytes;

// signDetached writes this after minisign's untrusted comment prefix. Verifying never checks it,
// because the first line only has to start with "untrusted comment:".
constexpr std::string_view kUntrustedComment = "signature from minisign secret key";

using Signature = std::array<unsigned char, kSignatureBytes>;

// trustedComment views the text given to parseSignatureFile, so a SignatureFile must not outlive
// that text.
struct SignatureFile {
    bool hashed = false;  // signs the file's BLAKE2b-512 hash, not the file itself
    KeyId keyId{};
    Signature fileSignature{};
    std::string_view trustedComment;
    Signature commentSignature{};
};

// Compares only the first size bytes, so bytes must hold at least that many. The caller passes a
// line decoded with kSignatureLineBytes as its expected length, which is well over two bytes.
template <std::size_t size>
bool startsWith(std::span<const unsigned char> bytes, const std::array<unsigned char, size>& what) {
    return std::equal(what.begin(), what.end(), bytes.begin());
}

// Checks in this order: empty text, line count, the two comment prefixes, both base64 lines, then
// the algorithm bytes. The first failure sets error and yields nothing.
std::optional<SignatureFile> parseSignatureFile(std::string_view text, std::string& error) {
    if (text.empty()) {
        error = "empty, not a minisign signature";
        return std::nullopt;
    }
    // Any trailing empty lines that textLines yields are dropped before counting, so blank lines
    // at the end do not change the count of 4.
    std::vector<std::string_view> lines = minisign::textLines(text);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    const auto refuse = [&error](std::string why) {
        error = "not a minisign signature: " + why;
        return std::nullopt;
    };
    if (lines.size() != 4) {
        return refuse("4 lines expected, " + std::to_string(lines.size()) + " found");
    }
    if (!lines[0].starts_with("untrusted comment:")) {
        return refuse("line 1 is not an \"untrusted comment:\"");
    }
    if (!lines[2].starts_with(minisign::kTrustedCommentPrefix)) {
        return refuse("line 3 is not a \"trusted comment:\"");
    }
    const std::optional<std::vector<unsigned char>> signatureLine =
        minisign::decodeBase64(lines[1], kSignatureLineBytes);
    if (!signatureLine) return refuse("line 2 is not a signature in base64");
    const std::optional<std::vector<unsigned char>> commentSignature =
        minisign::decodeBase64(lines[3], kSignatureBytes);
    if (!commentSignature) return refuse("line 4 is not a signature in base64");
    SignatureFile file;
    // The two algorithm bytes choose the check: the hashed tag means the signature covers
    // hashOf(message), the plain Ed25519 tag means it covers the message bytes, and any other tag
    // is refused.
    file.hashed = startsWith(*signatureLine, minisign::kEd25519Hashed);
    if (!file.hashed && !startsWith(*signatureLine, minisign::kEd25519)) {
        return refuse("not an Ed25519 signature");
    }
    // The decoded second line is laid out as 2 algorithm bytes, then the key id, then the 64-byte
    // signature.
    std::copy_n(signatureLine->begin() + 2, kKeyIdBytes, file.keyId.begin());
    std::copy_n(signatureLine->begin() + 2 + kKeyIdBytes, kSignatureBytes,
                file.fileSignature.begin());
    file.trustedComment = lines[2].substr(minisign::kTrustedCommentPrefix.size());
    std::copy(commentSignature->begin(), commentSignature->end(), file.commentSignature.begin());
    return file;
}

// Unkeyed BLAKE2b with a 64-byte output, the digest that hashed signatures sign.
std::array<unsigned char, kHashBytes> hashOf(std::string_view message) {
    std::array<unsigned char, kHashBytes> hash{};
    crypto_generichash(hash.data(), hash.size(),
                       reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                       nullptr, 0);
    return hash;
}

// What the comment's signature covers: the file's signature, then the trusted comment.
std::vector<unsigned char> commentSigned(const Signature& fileSignature,
                                         std::string_view trustedComment) {
    // Binds the comment to this file's signature: a trusted comment moved beside another signature
    // fails its check.
    std::vector<unsigned char> covered(fileSignature.begin(), fileSignature.end());
    covered.insert(covered.end(), trustedComment.begin(), trustedComment.end());
    return covered;
}

// True only when libsodium reports a valid signature, which it does by returning 0.
bool verifies(const Signature& signature, std::span<const unsigned char> message,
              const PublicKey& key) {
    return crypto_sign_ed25519_verify_detached(signature.data(), message.data(), message.size(),
                                               key.key.data()) == 0;
}

// The 64-byte secret key with its public half is the form libsodium's detached signing takes. The
// signature length output is not needed, hence nullptr.
Signature signatureOf(std::span<const unsigned char> message, const SecretKey& key) {
    Signature signature{};
    crypto_sign_ed25519_detached(signature.data(), nullptr, message.data(), message.size(),
                                 key.bytes().data());
    return signature;
}

std::span<const unsigned char> bytesOf(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

}  // namespace

// Each check returns at its first failure with verified still false. The key id is compared before
// any signature, so a mismatch reads as another key rather than as a changed file.
SignatureCheck verifyDetached(std::string_view message, std::string_view signatureText,
                              const PublicKey& key) {
    SignatureCheck check;
    if (!minisign::sodiumReady()) {
        check.error = "cannot set up libsodium";
        return check;
    }
    const std::optional<SignatureFile> file = parseSignatureFile(signatureText, check.error);
    if (!file) return check;
    if (file->keyId != key.id) {
        check.error = "signed with another key (key id " + keyIdText(file->keyId) +
                      ", the public key's is " + keyIdText(key.id) + ")";
        return check;
    }
    const bool fileVerifies = file->hashed ? verifies(file->fileSignature, hashOf(message), key)
                                           : verifies(file->fileSignature, bytesOf(message), key);
    if (!fileVerifies) {
        check.error = "the signature does not match the file: changed since it was signed";
        return check;
    }
    // Checked only after the file's signature passes, so a refused comment means the file itself
    // matched.
    if (!verifies(file->commentSignature, commentSigned(file->fileSignature, file->trustedComment),
                  key)) {
        check.error = "the trusted comment does not match its signature: changed since signing";
        return check;
    }
    check.verified = true;
    // Copied because file->trustedComment views signatureText, which the caller owns.
    check.trustedComment = std::string(file->trustedComment);
    return check;
}

// The comment is checked before libsodium is set up, so a bad comment is reported even where
// libsodium cannot start.
SignatureWriting signDetached(std::string_view message, const SecretKey& key,
                              std::string_view trustedComment) {
    SignatureWriting writing;
    // A line break would give the text more than 4 lines, which parseSignatureFile refuses.
    if (trustedComment.find_first_of("\r\n") != std::string_view::npos) {
        writing.error = "the trusted comment must be one line";
        return writing;
    }
    if (trustedComment.size() > kMaxTrustedCommentBytes) {
        writing.error = "the trusted comment is longer than " +
                        std::to_string(kMaxTrustedCommentBytes) + " bytes";
        return writing;
    }
    if (!minisign::sodiumReady()) {
        writing.error = "cannot set up libsodium";
        return writing;
    }
    // Always the hashed form: the file's signature covers the BLAKE2b-512 hash, and the comment's
    // signature covers that signature followed by the comment.
    const Signature fileSignature = signatureOf(hashOf(message), key);
    const Signature commentSignature =
        signatureOf(commentSigned(fileSignature, trustedComment), key);
    // The second line is the hashed tag, the key id and the file signature, in base64. Each of the
    // four lines ends in a line feed.
    std::vector<unsigned char> signatureLine(minisign::kEd25519Hashed.begin(),
                                             minisign::kEd25519Hashed.end());
    signatureLine.insert(signatureLine.end(), key.id().begin(), key.id().end());
    signatureLine.insert(signatureLine.end(), fileSignature.begin(), fileSignature.end());
    writing.text = std::string(minisign::kUntrustedCommentPrefix) + std::string(kUntrustedComment) +
                   '\n' + minisign::encodeBase64(signatureLine) + '\n' +
                   std::string(minisign::kTrustedCommentPrefix) + std::string(trustedComment) +
                   '\n' + minisign::encodeBase64(commentSignature) + '\n';
    return writing;
}

// Example: ("books/prices.json", 1000) gives "timestamp:1000\tfile:prices.json\thashed". Only the
// part after the last '/' is kept, and a name without '/' stays whole.
std::string minisignTrustedComment(std::string_view fileName, std::int64_t secondsSince1970) {
    const std::size_t slash = fileName.rfind('/');
    if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
    return "timestamp:" + std::to_string(secondsSince1970) + "\tfile:" + std::string(fileName) +
           "\thashed";
}

}  // namespace bagquote
