#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/numbers/ascii.h"
#include "engine/numbers/powers_of_ten.h"

namespace bagquote {

// The blanks that may precede a number in a field.
constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The letters that may start a number's exponent.
constexpr bool isExponentLetter(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

// The usual field text, read in one pass: blanks, a sign, at most 15 digits with at most one
// point, then the end or a character that cannot start an exponent. Such a mantissa below 2^53
// and a power of ten up to 10^15 are exact doubles, and one division of them is correctly
// rounded. Empty for a text of another kind, which textToReal reads the long way. As the build
// can run it, the numbers of texts that the program holds from the start are read then.
constexpr std::optional<double> readPlainDecimal(std::string_view text) {
    constexpr std::size_t kMaxDigits = 15;  // 10^15 < 2^53
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::uint64_t mantissa = 0;
    std::size_t digits = 0;
    std::size_t decimals = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isAsciiDigit(c)) {
            if (++digits > kMaxDigits) return std::nullopt;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            if (point) ++decimals;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0 || (i < text.size() && isExponentLetter(text[i]))) return std::nullopt;
    const double magnitude = static_cast<double>(mantissa) / kExactPowersOfTen[decimals];
    return negative ? -magnitude : magnitude;
}

}  // namespace bagquote
