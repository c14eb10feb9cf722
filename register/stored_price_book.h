#pragma once

#include <string>
#include <string_view>

#include "engine/prices/price_book.h"

namespace bagquote {

// A price book as the register keeps it: once per digest of its text as the writer writes it,
// so that every quote priced with it can be shown, and its letter printed, as it was.
struct StoredPriceBook {
    std::string text;    // priceBookJson of the book
    std::string digest;  // SHA-256 of the text, 64 lower-case hexadecimal digits
    std::string version;
    std::string date;
    long validDays = 0;  // how long a quote priced with it holds
};

StoredPriceBook storedPriceBook(const PriceBook& book);

// SHA-256 (libsodium) of a text, in lower-case hexadecimal.
std::string sha256Hex(std::string_view text);

}  // namespace bagquote
