#include "cli/price_book_check.h"

#include <optional>
#include <string>

#include "cli/cli_messages.h"
#include "cli/exit_codes.h"
#include "engine/prices/price_book_reader.h"
#include "signing/public_key.h"
#include "signing/signature.h"
#include "signing/small_file.h"

namespace bagquote {
namespace {

// A book's bytes that its signature verified, and who signed what with them.
struct VerifiedBook {
    std::string bytes;
    std::string keyId;
    std::string trustedComment;
};

// The book's bytes when the signature verifies them against the key; none, said on `err`,
// when anything of the three cannot be read or the signature refuses them.
std::optional<VerifiedBook> verifiedBook(const std::string& bookPath,
                                         const std::string& signaturePath,
                                         const std::string& publicKeyArgument, std::ostream& err) {
    const PublicKeyReading key = readPublicKeyFileOrText(publicKeyArgument);
    if (!key.key) {
        writeMessage(err, {"public key ", key.error});
        return std::nullopt;
    }
    const SmallFileReading signature = readSmallFile(signaturePath, kMaxSignatureFileBytes);
    if (!signature.bytes) {
        writeMessage(err, {signature.error});
        return std::nullopt;
    }
    // One byte more than a book may hold, so that the reader names a book that is too large.
    SmallFileReading book = readSmallFile(bookPath, kMaxPriceBookBytes + 1);
    if (!book.bytes) {
        writeMessage(err, {book.error});
        return std::nullopt;
    }
    SignatureCheck check = verifyDetached(*book.bytes, *signature.bytes, *key.key);
    if (!check.verified) {
        writeMessage(err, {bookPath, ": not verified by ", signaturePath, ": ", check.error});
        return std::nullopt;
    }
    return VerifiedBook{std::move(*book.bytes), keyIdText(key.key->id),
                        std::move(check.trustedComment)};
}

}  // namespace

int checkPriceBookFile(const CliRequest& request, std::ostream& out, std::ostream& err) {
    const std::string& path = *request.checkPricesPath;
    std::optional<VerifiedBook> verified;
    PriceBookReading reading;
    if (request.signaturePath && request.publicKey) {
        verified = verifiedBook(path, *request.signaturePath, *request.publicKey, err);
        if (!verified) return kExitUsageError;
        reading = readPriceBook(verified->bytes);
        if (!reading.book) reading.error = path + ": " + reading.error;
    } else {
        reading = readPriceBookFile(path);
    }
    if (!reading.book) {
        writeMessage(err, {reading.error});
        return kExitUsageError;
    }
    out << "version: " << reading.book->version << "\ndate: " << reading.book->date << '\n';
    if (verified) {
        out << "signed by: key " << verified->keyId
            << "\ntrusted comment: " << verified->trustedComment << '\n';
    }
    return kExitDone;
}

}  // namespace bagquote
