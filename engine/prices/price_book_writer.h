#pragma once

#include <string>

#include "engine/prices/price_book.h"

namespace bagquote {

// The book as JSON that reads back to the same book: its keys in their order, two blanks an
// indent, whole numbers without a point, every other number in the fewest digits that read back
// to it, and a line break at the end.
std::string priceBookJson(const PriceBook& book);

// A number as the book's JSON writes it: "12", "0.095", "1e+300".
std::string bookNumberText(double value);

}  // namespace bagquote
