#pragma once

// minisign public keys: the file that `minisign -G` writes (an untrusted comment line, then the
// key in base64) or the key's base64 line alone, as `minisign -P` takes it.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace bagquote {

// Eight bytes that name a key pair; a signature carries the id of the key that made it.
inline constexpr std::size_t kKeyIdBytes = 8;
using KeyId = std::array<unsigned char, kKeyIdBytes>;

inline constexpr std::size_t kPublicKeyBytes = 32;  // an Ed25519 public key

struct PublicKey {
    KeyId id{};
    std::array<unsigned char, kPublicKeyBytes> key{};
};

// The id as minisign shows it: 16 hexadecimal digits in capitals ("2662AD1528DF6EE9").
std::string keyIdText(const KeyId& id);

// A key, or why none could be read, in one line.
struct PublicKeyReading {
    std::optional<PublicKey> key;
    std::string error;
};

// Reads a public key file's text, or the key's base64 line alone.
PublicKeyReading readPublicKey(std::string_view text);

// The key given on a command line: its base64 text when the argument is one, else the public
// key file the argument names. An error names the file.
PublicKeyReading readPublicKeyFileOrText(const std::string& argument);

// The key's base64 line, as the key file's second line holds it.
std::string publicKeyText(const PublicKey& key);

}  // namespace bagquote
