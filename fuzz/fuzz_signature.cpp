// Any bytes as a minisign signature file, public key or secret key: reading never fails but by
// refusing with a one-line reason, and a signature verifies only the book it was made for.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "signing/public_key.h"
#include "signing/secret_key.h"
#include "signing/signature.h"

using namespace bagquote;

namespace {

// The book and the key of tests/signing/signed/book.json.minisig, a seed of this target.
constexpr std::string_view kSignedBook = "{\"version\": \"2026-V7.0\", \"date\": \"2026-12-13\"}\n";
constexpr std::string_view kFactoryKey = "RWT3KC2heJxXjTizLP/PTSx0GI6d27BnwD1fMM5A9IFLoRVFiCzbVY//";

bool isOneLine(const std::string& text) { return text.find_first_of("\r\n") == std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static const PublicKey factory = *readPublicKey(kFactoryKey).key;

    const SignatureCheck check = verifyDetached(kSignedBook, text, factory);
    if (check.verified) {
        FUZZ_CHECK(check.error.empty() && isOneLine(check.trustedComment));
        // The same signature never verifies another book.
        FUZZ_CHECK(!verifyDetached(std::string(kSignedBook) + " ", text, factory).verified);
    } else {
        FUZZ_CHECK(!check.error.empty() && isOneLine(check.error));
    }

    const PublicKeyReading key = readPublicKey(text);
    FUZZ_CHECK(key.key.has_value() == key.error.empty() && isOneLine(key.error));
    if (key.key) FUZZ_CHECK(readPublicKey(publicKeyText(*key.key)).key.has_value());

    // A key with a password would spend a second and a gigabyte on each input.
    if (!secretKeyNeedsPassword(text)) {
        const SecretKeyReading secret = openSecretKey(text, "");
        FUZZ_CHECK(secret.key.has_value() == (secret.fault == SecretKeyFault::none));
        FUZZ_CHECK(secret.fault != SecretKeyFault::wrongPassword && isOneLine(secret.error));
        if (secret.key) {
            const SignatureWriting made = signDetached(kSignedBook, *secret.key, "fuzz");
            FUZZ_CHECK(verifyDetached(kSignedBook, made.text, secret.key->publicKey()).verified);
        }
    }
    return 0;
}
