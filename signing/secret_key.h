#pragma once

// minisign secret key files, as `minisign -G` writes them: with a password (the key encrypted
// with a key derived from it by scrypt, and a checksum that tells a wrong password) or without
// one (`minisign -G -W`). A key opened here lives in memory only, and is wiped when it ends.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "signing/public_key.h"

namespace bagquote {

inline constexpr std::size_t kSecretKeyBytes = 64;  // an Ed25519 secret key with its public half

class SecretKey {
public:
    // A key from its parts; openSecretKey takes them from a key file.
    SecretKey(const KeyId& id, const std::array<unsigned char, kSecretKeyBytes>& key);
    SecretKey(const SecretKey&) = delete;
    SecretKey& operator=(const SecretKey&) = delete;
    SecretKey(SecretKey&& other) noexcept;
    SecretKey& operator=(SecretKey&& other) noexcept;
    ~SecretKey();

    const KeyId& id() const { return id_; }
    // The public key of the pair, which verifies what this key signs.
    PublicKey publicKey() const;
    const std::array<unsigned char, kSecretKeyBytes>& bytes() const { return key_; }

private:
    void wipe();

    KeyId id_;
    std::array<unsigned char, kSecretKeyBytes> key_;
};

enum class SecretKeyFault {
    none,
    unreadable,     // not a minisign secret key file, or a damaged one
    wrongPassword,  // the checksum failed after decrypting: ask again
};

struct SecretKeyReading {
    std::optional<SecretKey> key;
    SecretKeyFault fault = SecretKeyFault::none;
    std::string error;  // one line, when there is no key
};

// Whether the secret key file's text is encrypted with a password, so that one must be asked
// for before opening it; false also for a text that is no secret key (opening it tells why).
bool secretKeyNeedsPassword(std::string_view fileText);
// The same for a key file; false also for a file that cannot be read (opening it tells why).
bool secretKeyFileNeedsPassword(const std::string& path);

// Opens the secret key in the file's text; the password is used only when the key is encrypted.
// Deriving the key from a password takes a few seconds and up to 1 GiB of memory, as much as
// minisign asks for when it makes the key: run it away from a window's event loop.
SecretKeyReading openSecretKey(std::string_view fileText, std::string_view password);

// The same for a file; an error names it.
SecretKeyReading openSecretKeyFile(const std::string& path, std::string_view password);

}  // namespace bagquote
