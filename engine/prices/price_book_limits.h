#pragma once

#include <string>

#include "engine/prices/price_book_meanings.h"

namespace bagquote {

// The longest validity a quote letter may state: ten years.
inline constexpr double kMostValidDays = 3660;

// What is wrong with a number of the book for its limit, or empty when it is right: it must be
// finite, not negative, and within its own limit.
std::string numberFault(double value, NumberLimit limit);

// The limit in words, as the key table shows it ("not negative").
std::string numberLimitText(NumberLimit limit);

}  // namespace bagquote
