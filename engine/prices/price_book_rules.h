#pragma once

#include <string>

#include "engine/prices/price_book.h"

namespace bagquote {

// What is wrong with how the book's limits relate, as "path: what", or empty when the rules can
// price with them: a roll has a length, the width steps and the print tiers ascend, and the tiers
// follow one another with no gap or overlap, above the small-order limit.
std::string priceBookRuleFault(const PriceBook& book);

}  // namespace bagquote
