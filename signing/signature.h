#pragma once

// Detached signatures in minisign's format (FILE.minisig): four lines, an untrusted comment,
// the signature, a trusted comment and the signature of the signature and the trusted comment.
// What minisign 0.11 makes and verifies by default signs the file's BLAKE2b-512 hash; a
// signature over the file itself (`minisign -S -l`) verifies as well.
//
// Publishing a file (the factory's workbench, for instance):
//
//     SecretKeyReading opened = openSecretKeyFile(keyPath, password);  // ask when
//     if (!opened.key) ...;                                            //   secretKeyNeedsPassword
//     SignatureWriting signature = signDetached(
//         bookBytes, *opened.key, minisignTrustedComment("prices.json", std::time(nullptr)));
//     // write signature.text, exactly, as prices.json.minisig beside the book
//
// and checking it:
//
//     SignatureCheck check = verifyDetached(bookBytes, signatureFileText, publicKey);

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "signing/public_key.h"
#include "signing/secret_key.h"

namespace bagquote {

// A signature lies beside the file it signs, under the file's name with this added.
inline constexpr std::string_view kSignatureSuffix = ".minisig";

// A signature file is four short lines; this leaves room for a long trusted comment.
inline constexpr std::size_t kMaxSignatureFileBytes = 16 * 1024;

struct SignatureCheck {
    bool verified = false;
    std::string trustedComment;  // when verified: the comment that the key signed with the file
    std::string error;           // when not: why, in one line
};

// Whether `signatureText` (a .minisig file's text) is a signature by `key` over exactly these
// bytes, with its trusted comment as signed. Refused: a text that is no signature, one by a key
// of another id, one that does not verify over the bytes, and a trusted comment that was changed.
// The untrusted comment is not signed and may say anything.
SignatureCheck verifyDetached(std::string_view message, std::string_view signatureText,
                              const PublicKey& key);

struct SignatureWriting {
    std::string text;   // the .minisig file's text, when made
    std::string error;  // when not: why
};

// Signs the bytes as `minisign -S` does (over their BLAKE2b-512 hash), with the trusted comment,
// which must be one line (no line feed or carriage return) of at most kMaxTrustedCommentBytes.
SignatureWriting signDetached(std::string_view message, const SecretKey& key,
                              std::string_view trustedComment);

inline constexpr std::size_t kMaxTrustedCommentBytes = 1024;

// The trusted comment that minisign writes by default: "timestamp:SECONDS\tfile:NAME\thashed",
// the seconds since 1970 when signed and the file's name without its folder.
std::string minisignTrustedComment(std::string_view fileName, std::int64_t secondsSince1970);

}  // namespace bagquote
