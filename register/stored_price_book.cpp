#include "register/stored_price_book.h"

#include <sodium.h>

#include <array>

#include "engine/prices/price_book_writer.h"

namespace bagquote {

std::string sha256Hex(std::string_view text) {
    // Safe to call again and from any thread. It fails only where it finds no source of random
    // numbers, which SHA-256 does not need.
    [[maybe_unused]] const int initialised = sodium_init();
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(text.data()),
                       text.size());
    std::array<char, crypto_hash_sha256_BYTES * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
    return hex.data();
}

StoredPriceBook storedPriceBook(const PriceBook& book) {
    StoredPriceBook stored;
    stored.text = priceBookJson(book);
    stored.digest = sha256Hex(stored.text);
    stored.version = book.version;
    stored.date = book.date;
    stored.validDays = static_cast<long>(book.letter.validDays);
    return stored;
}

}  // namespace bagquote
