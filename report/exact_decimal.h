#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bagquote {

// Exact decimal arithmetic on the number texts a quote shows, so that a total is the price as
// shown times the quantity to the cent, whatever a double would make of it.

// A decimal number as its digits and the number of them after the point (negative: zeros to
// append).
struct ExactDecimal {
    bool negative = false;
    std::string digits;
    int scale = 0;
};

// Reads the texts realToFixedText and shortest round-trip writing give: "12.30", "-0.96",
// "1.5e+013", "1e+013.00", "1.375e-05".
ExactDecimal parseDecimalText(std::string_view text);

// digits × factor, for a factor small enough that a digit times it plus a carry fits.
std::string multiplyDigits(const std::string& digits, std::uint64_t factor);

// The magnitude rounded half up (for a signed number: half away from zero) to two decimals,
// written with its point and no sign.
std::string withTwoDecimals(std::string digits, int scale);

// The product of two number texts, rounded half away from zero to two decimals. Neither may be
// one of the texts that are not a number ("1.#INF"); the factor holds at most 19 digits.
std::string roundedProductText(std::string_view number, std::string_view factor);

// Whether one amount with two decimals ("-1.50", "990.99") is below another.
bool amountIsBelow(std::string_view amount, std::string_view other);

}  // namespace bagquote
