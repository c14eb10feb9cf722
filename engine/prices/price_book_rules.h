#pragma once

#include <string>
#include <vector>

#include "engine/prices/price_book.h"

namespace bagquote {

// One thing wrong with a book: the key's path ("printTiers[3].rate") and what is wrong with it.
struct BookFault {
    std::string path;
    std::string what;
    bool operator==(const BookFault&) const = default;
};

// Everything wrong with a book's values, in the order of its keys: each value against its own
// limit, then how the limits relate (the width steps ascend; the print tiers ascend, follow one
// another with no gap or overlap, above the small-order limit; each currency once). Empty when
// the rules can price with the book.
std::vector<BookFault> priceBookFaults(const PriceBook& book);

// The first of them as "path: what", or empty.
std::string priceBookRuleFault(const PriceBook& book);

}  // namespace bagquote
