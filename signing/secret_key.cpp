/*
 * Opens minisign secret key files. The two-line file is parsed, and the base64 key line is decoded
 * into algorithm tags, an scrypt salt, work limits and a sealed block of id, key and checksum. A
 * password-protected block is XORed with a scrypt-derived stream. The BLAKE2b checksum is then
 * checked, and the key's seed must reproduce the whole key before a SecretKey is built. Each
 * buffer that held key bytes is zeroed with sodium_memzero, and SecretKey zeroes its key when
 * destroyed and when moved from. On encrypted keys, a wrong password is told apart from damage
 * only by the checksum.
 */
#include "signing/secret_key.h"

#include <sodium.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "signing/minisign_format.h"
#include "signing/small_file.h"

namespace bagquote {
namespace {

// These assertions tie the sizes to libsodium's, so the fixed-size copies below match the
// library's key layout.
static_assert(kSecretKeyBytes == crypto_sign_ed25519_SECRETKEYBYTES);
static_assert(kPublicKeyBytes == crypto_sign_ed25519_PUBLICKEYBYTES);

// The file's second line, in base64: the algorithms of the key, of the password's key
// derivation and of the checksum; the derivation's salt and work factors; then the key id, the
// key and the checksum, which a password encrypts.
constexpr std::array<unsigned char, 2> kScrypt{'S', 'c'};
// A key without a password carries two zero bytes where the derivation tag would go.
constexpr std::array<unsigned char, 2> kNoDerivation{0, 0};
constexpr std::array<unsigned char, 2> kBlake2b{'B', '2'};
constexpr std::size_t kSaltBytes = crypto_pwhash_scryptsalsa208sha256_SALTBYTES;
constexpr std::size_t kChecksumBytes = crypto_generichash_BYTES;
// The sealed block is 8 + 64 + 32 = 104 bytes.
constexpr std::size_t kSealedBytes = kKeyIdBytes + kSecretKeyBytes + kChecksumBytes;
// The salt follows the three 2-byte tags, at offset 6. With a 32-byte salt, the ops limit sits at
// 38, the mem limit at 46 and the sealed block at 54, so the line decodes to 158 bytes.
constexpr std::size_t kSaltAt = 6;
constexpr std::size_t kOpsLimitAt = kSaltAt + kSaltBytes;
constexpr std::size_t kMemLimitAt = kOpsLimitAt + 8;
constexpr std::size_t kSealedAt = kMemLimitAt + 8;
constexpr std::size_t kEncodedBytes = kSealedAt + kSealedBytes;

// A key file is two lines; this leaves room for a long comment.
constexpr std::size_t kMaxSecretKeyFileBytes = 4096;

using Sealed = std::array<unsigned char, kSealedBytes>;

// The parts of a secret key file, the sealed part as stored.
struct SecretKeyFile {
    // Set when the derivation tag is scrypt; then the sealed block must be unsealed with the
    // password.
    bool encrypted = false;
    std::array<unsigned char, kSaltBytes> salt{};
    std::uint64_t opsLimit = 0;
    std::uint64_t memLimit = 0;
    // Holds the ciphertext until unseal runs, then the plain id, key and checksum.
    Sealed sealed{};
};

// The last byte is shifted in first, so it ends up most significant: {1,0,0,0,0,0,0,0} gives 1.
std::uint64_t littleEndian(std::span<const unsigned char, 8> bytes) {
    std::uint64_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | *byte;
    return value;
}

template <std::size_t size>
bool startsWith(std::span<const unsigned char> bytes, const std::array<unsigned char, size>& what) {
    return std::equal(what.begin(), what.end(), bytes.begin());
}

std::optional<SecretKeyFile> parseSecretKeyFile(std::string_view text, std::string& error) {
    std::vector<std::string_view> lines = minisign::textLines(text);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    // Unlike a public key, a secret key must have its comment line.
    if (lines.size() != 2 || !lines[0].starts_with("untrusted comment:")) {
        error = "not a minisign secret key: expected an \"untrusted comment:\" line and the key";
        return std::nullopt;
    }
    std::optional<std::vector<unsigned char>> bytes =
        minisign::decodeBase64(lines[1], kEncodedBytes);
    if (!bytes) {
        error = "not a minisign secret key: the key is not " + std::to_string(kEncodedBytes) +
                " bytes in base64";
        return std::nullopt;
    }
    const std::span<const unsigned char> all(*bytes);
    SecretKeyFile file;
    // The three tags are at offsets 0 (Ed), 2 (Sc or two zeros) and 4 (B2); any other combination
    // is refused.
    file.encrypted = startsWith(all.subspan(2), kScrypt);
    if (!startsWith(all, minisign::kEd25519) || !startsWith(all.subspan(4), kBlake2b) ||
        !(file.encrypted || startsWith(all.subspan(2), kNoDerivation))) {
        error = "not a minisign secret key: unknown algorithms";
        return std::nullopt;
    }
    std::copy_n(all.begin() + kSaltAt, kSaltBytes, file.salt.begin());
    file.opsLimit = littleEndian(all.subspan<kOpsLimitAt, 8>());
    file.memLimit = littleEndian(all.subspan<kMemLimitAt, 8>());
    std::copy_n(all.begin() + kSealedAt, kSealedBytes, file.sealed.begin());
    // A key without a password lies open in these bytes.
    sodium_memzero(bytes->data(), bytes->size());
    return file;
}

// Decrypts the sealed part in place with the key that scrypt derives from the password.
bool unseal(SecretKeyFile& file, std::string_view password, std::string& error) {
    // minisign asks for these, the most that libsodium calls sensitive; a file that asks for
    // more is not one of its keys, and would take the machine's memory.
    if (file.opsLimit > crypto_pwhash_scryptsalsa208sha256_OPSLIMIT_SENSITIVE ||
        file.memLimit > crypto_pwhash_scryptsalsa208sha256_MEMLIMIT_SENSITIVE) {
        error = "the key's password derivation asks for more work than minisign's keys do";
        return false;
    }
    // The stream is as long as the sealed block, so the XOR covers the id, the key and the
    // checksum alike.
    Sealed stream{};
    if (crypto_pwhash_scryptsalsa208sha256(stream.data(), stream.size(), password.data(),
                                           password.size(), file.salt.data(), file.opsLimit,
                                           static_cast<std::size_t>(file.memLimit)) != 0) {
        error = "cannot derive the key from the password (not enough memory?)";
        return false;
    }
    // A wrong password still XORs without error but leaves garbage; only the checksum catches it.
    for (std::size_t i = 0; i < stream.size(); ++i) file.sealed[i] ^= stream[i];
    sodium_memzero(stream.data(), stream.size());
    return true;
}

// The checksum over the algorithm, the key id and the key.
std::array<unsigned char, kChecksumBytes> checksumOf(const Sealed& opened) {
    // The covered bytes are 2 + 8 + 64 = 74: the Ed tag, the id and the secret key.
    std::array<unsigned char, 2 + kKeyIdBytes + kSecretKeyBytes> covered{};
    std::copy(minisign::kEd25519.begin(), minisign::kEd25519.end(), covered.begin());
    std::copy_n(opened.begin(), kKeyIdBytes + kSecretKeyBytes, covered.begin() + 2);
    std::array<unsigned char, kChecksumBytes> checksum{};
    // Unkeyed BLAKE2b with libsodium's default 32-byte output.
    crypto_generichash(checksum.data(), checksum.size(), covered.data(), covered.size(), nullptr,
                       0);
    sodium_memzero(covered.data(), covered.size());
    return checksum;
}

bool checksumHolds(const Sealed& opened, bool encrypted) {
    // The stored checksum starts at offset 72 of the opened block.
    const unsigned char* stored = opened.data() + kKeyIdBytes + kSecretKeyBytes;
    // minisign leaves the checksum of a key without a password as zeros.
    if (!encrypted && sodium_is_zero(stored, kChecksumBytes) == 1) return true;
    const std::array<unsigned char, kChecksumBytes> computed = checksumOf(opened);
    // sodium_memcmp compares in time that does not depend on where the bytes differ.
    return sodium_memcmp(computed.data(), stored, kChecksumBytes) == 0;
}

// An Ed25519 secret key holds its seed and the public key that the seed gives.
bool keyIsWhole(const std::array<unsigned char, kSecretKeyBytes>& key) {
    std::array<unsigned char, kPublicKeyBytes> publicKey{};
    std::array<unsigned char, kSecretKeyBytes> fromSeed{};
    // The first 32 bytes of the key are its seed. The full 64-byte comparison checks that the
    // second half is the public key the seed gives.
    crypto_sign_ed25519_seed_keypair(publicKey.data(), fromSeed.data(), key.data());
    const bool whole = sodium_memcmp(fromSeed.data(), key.data(), key.size()) == 0;
    sodium_memzero(fromSeed.data(), fromSeed.size());
    return whole;
}

SecretKeyReading refused(SecretKeyFault fault, std::string why) {
    SecretKeyReading reading;
    reading.fault = fault;
    reading.error = std::move(why);
    return reading;
}

}  // namespace

SecretKey::SecretKey(const KeyId& id, const std::array<unsigned char, kSecretKeyBytes>& key)
    : id_(id), key_(key) {}

// The moved-from key is left as zeros; its id is kept.
SecretKey::SecretKey(SecretKey&& other) noexcept : id_(other.id_), key_(other.key_) {
    other.wipe();
}

SecretKey& SecretKey::operator=(SecretKey&& other) noexcept {
    // Without this check, a self-move would zero the key it just copied.
    if (this != &other) {
        id_ = other.id_;
        key_ = other.key_;
        other.wipe();
    }
    return *this;
}

SecretKey::~SecretKey() { wipe(); }

void SecretKey::wipe() { sodium_memzero(key_.data(), key_.size()); }

PublicKey SecretKey::publicKey() const {
    PublicKey key;
    key.id = id_;
    // libsodium takes the public key from the secret key's second half.
    crypto_sign_ed25519_sk_to_pk(key.key.data(), key_.data());
    return key;
}

bool secretKeyNeedsPassword(std::string_view fileText) {
    std::string ignored;
    // An unparseable text reports that no password is needed; opening it will report the real
    // error.
    const std::optional<SecretKeyFile> file = parseSecretKeyFile(fileText, ignored);
    return file && file->encrypted;
}

SecretKeyReading openSecretKey(std::string_view fileText, std::string_view password) {
    // libsodium must be initialised before any of its functions below.
    if (!minisign::sodiumReady()) {
        return refused(SecretKeyFault::unreadable, "cannot set up libsodium");
    }
    std::string error;
    std::optional<SecretKeyFile> file = parseSecretKeyFile(fileText, error);
    if (!file) return refused(SecretKeyFault::unreadable, error);
    if (file->encrypted && !unseal(*file, password, error)) {
        // The sealed block is zeroed before leaving, even on failure.
        sodium_memzero(file->sealed.data(), file->sealed.size());
        return refused(SecretKeyFault::unreadable, error);
    }
    SecretKeyReading reading;
    // Only an encrypted key can have a wrong password; a bad checksum on an unencrypted key means
    // damage.
    if (!checksumHolds(file->sealed, file->encrypted)) {
        reading = file->encrypted
                      ? refused(SecretKeyFault::wrongPassword, "wrong password for the secret key")
                      : refused(SecretKeyFault::unreadable,
                                "the secret key is damaged: its checksum does not match");
    } else {
        KeyId id{};
        std::array<unsigned char, kSecretKeyBytes> key{};
        std::copy_n(file->sealed.begin(), kKeyIdBytes, id.begin());
        std::copy_n(file->sealed.begin() + kKeyIdBytes, kSecretKeyBytes, key.begin());
        if (keyIsWhole(key)) {
            // The SecretKey receives its own copy of the id and key; the local key is zeroed below
            // on both branches.
            reading.key.emplace(id, key);
        } else {
            reading = refused(SecretKeyFault::unreadable,
                              "the secret key is damaged: its two halves do not belong together");
        }
        sodium_memzero(key.data(), key.size());
    }
    // Zeroed on every path that reaches here, whether or not a key was made.
    sodium_memzero(file->sealed.data(), file->sealed.size());
    return reading;
}

bool secretKeyFileNeedsPassword(const std::string& path) {
    SmallFileReading file = readSmallFile(path, kMaxSecretKeyFileBytes);
    // An unreadable file reports that no password is needed; openSecretKeyFile then reports why it
    // could not be read.
    if (!file.bytes) return false;
    const bool needs = secretKeyNeedsPassword(*file.bytes);
    // The file's text holds the encoded key, so it is zeroed once it has been checked.
    sodium_memzero(file.bytes->data(), file.bytes->size());
    return needs;
}

SecretKeyReading openSecretKeyFile(const std::string& path, std::string_view password) {
    SmallFileReading file = readSmallFile(path, kMaxSecretKeyFileBytes);
    if (!file.bytes) return refused(SecretKeyFault::unreadable, file.error);
    SecretKeyReading reading = openSecretKey(*file.bytes, password);
    sodium_memzero(file.bytes->data(), file.bytes->size());
    // The path is put before the error so the message names the file.
    if (!reading.key) reading.error = path + ": " + reading.error;
    return reading;
}

}  // namespace bagquote
