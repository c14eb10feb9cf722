/*
 * Reads and writes minisign public keys. The text is split into lines, and the key line is decoded
 * from base64 into exactly 42 bytes: a 2-byte algorithm tag, an 8-byte id and a 32-byte key. The
 * tag must be Ed25519 before the id and key are copied out. readPublicKeyFileOrText first tries
 * the argument as key text and otherwise reads it as a file path. publicKeyText encodes the same
 * 42-byte layout back to base64.
 */
#include "signing/public_key.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "signing/minisign_format.h"
#include "signing/small_file.h"

namespace bagquote {
namespace {

// Algorithm, key id, key.
constexpr std::size_t kEncodedBytes = 2 + kKeyIdBytes + kPublicKeyBytes;

// A key file is two short lines; this leaves room for a long comment.
constexpr std::size_t kMaxPublicKeyFileBytes = 4096;

// Failures carry no key, only the message.
PublicKeyReading refused(std::string why) { return {std::nullopt, std::move(why)}; }

PublicKeyReading readKeyLine(std::string_view line) {
    const std::optional<std::vector<unsigned char>> bytes =
        minisign::decodeBase64(line, kEncodedBytes);
    if (!bytes) {
        return refused("not a minisign public key: the key is not " +
                       std::to_string(kEncodedBytes) + " bytes in base64");
    }
    // decodeBase64 has already ensured exactly 42 bytes, so reading the first two here stays in
    // range.
    if (!std::equal(minisign::kEd25519.begin(), minisign::kEd25519.end(), bytes->begin())) {
        return refused("not a minisign public key: not an Ed25519 key");
    }
    PublicKey key;
    auto at = bytes->begin() + minisign::kEd25519.size();
    // Bytes 2 to 9 are the id and bytes 10 to 41 are the key.
    std::copy_n(at, key.id.size(), key.id.begin());
    std::copy_n(at + kKeyIdBytes, key.key.size(), key.key.begin());
    return {key, {}};
}

}  // namespace

std::string keyIdText(const KeyId& id) {
    // minisign reads the id as a little-endian number and prints that.
    std::string text;
    // The id is printed from its last byte back, so bytes 01 02 … 08 print as "0807060504030201".
    for (auto byte = id.rbegin(); byte != id.rend(); ++byte) {
        char digits[3];
        // Three chars hold the two hex digits and the terminating NUL.
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(*byte));
        text += digits;
    }
    return text;
}

PublicKeyReading readPublicKey(std::string_view text) {
    std::vector<std::string_view> lines = minisign::textLines(text);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    // Trailing blank lines were dropped first, so a file ending in empty lines still counts as two
    // lines.
    if (lines.size() == 2 && lines[0].starts_with("untrusted comment:")) {
        return readKeyLine(lines[1]);
    }
    // A single line is taken as the bare base64 key.
    if (lines.size() == 1) return readKeyLine(lines[0]);
    return refused(
        "not a minisign public key: expected an \"untrusted comment:\" line and the key, or the "
        "key alone");
}

PublicKeyReading readPublicKeyFileOrText(const std::string& argument) {
    PublicKeyReading given = readPublicKey(argument);
    // Only a one-line argument that parses is used as a key; anything else is looked up as a path.
    if (given.key && argument.find('\n') == std::string::npos) return given;
    // The error_code overload keeps exists from throwing; a failed check counts as no such file.
    std::error_code ignored;
    if (!std::filesystem::exists(argument, ignored)) {
        return refused("\"" + argument + "\" is neither a file nor a key: " + given.error);
    }
    const SmallFileReading file = readSmallFile(argument, kMaxPublicKeyFileBytes);
    if (!file.bytes) return refused(file.error);
    PublicKeyReading reading = readPublicKey(*file.bytes);
    if (!reading.key) reading.error = argument + ": " + reading.error;
    return reading;
}

std::string publicKeyText(const PublicKey& key) {
    // The bytes are laid out the same way readKeyLine takes them apart: tag, id, key.
    std::vector<unsigned char> bytes(minisign::kEd25519.begin(), minisign::kEd25519.end());
    bytes.insert(bytes.end(), key.id.begin(), key.id.end());
    bytes.insert(bytes.end(), key.key.begin(), key.key.end());
    return minisign::encodeBase64(bytes);
}

}  // namespace bagquote
