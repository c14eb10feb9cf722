// Writing figures as text: the report's figures and the unit price.

#include "engine/real_to_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/decimal_digits.h"
#include "engine/portable_numbers.h"
#include "engine/powers_of_ten.h"

namespace bagquote {
namespace {

// Powers of ten that bound the 17- and 13-digit stages below and the four digits dropped between
// them.
constexpr std::uint64_t kTenPower4 = 10'000;
constexpr std::uint64_t kTenPower12 = 1'000'000'000'000;
constexpr std::uint64_t kTenPower13 = 10'000'000'000'000;
constexpr std::uint64_t kTenPower16 = 10'000'000'000'000'000;
constexpr std::uint64_t kTenPower17 = 100'000'000'000'000'000;

// 13 significant digits, rounded half up twice: the exact value to 17 digits, then that to 13.
struct SignificantDigits {
    std::string digits;  // without trailing zeros, at least one digit
    int exponent = 0;    // of the first digit
};

SignificantDigits roundToThirteenDigits(double positive) {
    const LeadingDigits leading = leadingDigitsOf(positive);
    int exponent = leading.exponent;
    // Drops the last leading digit with half-up rounding, which leaves 17 digits; a carry can
    // reach 10^17, which becomes 10^16 one place higher.
    std::uint64_t digits17 = leading.digits / 10 + (leading.digits % 10 >= 5 ? 1 : 0);
    if (digits17 == kTenPower17) {
        digits17 = kTenPower16;
        ++exponent;
    }
    std::uint64_t digits13 =
        digits17 / kTenPower4 + (digits17 % kTenPower4 >= kTenPower4 / 2 ? 1 : 0);
    if (digits13 == kTenPower13) {
        digits13 = kTenPower12;
        ++exponent;
    }
    while (digits13 % 10 == 0) digits13 /= 10;
    return {std::to_string(digits13), exponent};
}

// 10^exponent rounded to the nearest double, as the decimal literal "1e<exponent>" would be.
double decimalPowerOfTen(int exponent) {
    // An exponent inside the exact table is read from it; any other exponent, negative ones
    // included, is parsed from text such as 1e-3.
    if (exponent >= 0 && exponent < static_cast<int>(kExactPowersOfTen.size())) {
        return kExactPowersOfTen[static_cast<std::size_t>(exponent)];
    }
    return readDecimal("1e" + std::to_string(exponent));
}

std::string positionalText(const SignificantDigits& significant) {
    const std::string& digits = significant.digits;
    const int exponent = significant.exponent;
    if (exponent < 0) {
        // A negative exponent gives leading zeros: digits 125 with exponent -2 read 0.0125.
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    const auto integerLength = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerLength) {
        // Digits 12 with exponent 3 are filled out to 1200.
        return digits + std::string(integerLength - digits.size(), '0');
    }
    // Digits 12345 with exponent 3 split into 1234.5.
    return digits.substr(0, integerLength) + "." + digits.substr(integerLength);
}

std::string exponentText(const SignificantDigits& significant) {
    std::string text = significant.digits.substr(0, 1);
    if (significant.digits.size() > 1) text += "." + significant.digits.substr(1);
    text += significant.exponent < 0 ? "e-" : "e+";
    const std::string magnitude = std::to_string(std::abs(significant.exponent));
    // The exponent always has a sign and at least three digits, so 1e13 reads 1e+013.
    if (magnitude.size() < 3) text.append(3 - magnitude.size(), '0');
    return text + magnitude;
}

}  // namespace

std::string realToText(double real) {
    // Non-finite values and zero get fixed texts before any digits are formed; a negative zero
    // compares equal to 0 and reads 0.
    if (std::isnan(real)) return "-1.#IND";
    if (std::isinf(real)) return real > 0 ? "1.#INF" : "-1.#INF";
    if (real == 0) return "0";
    const SignificantDigits significant = roundToThirteenDigits(std::fabs(real));
    // Positional only for exponents -4 to 12: 0.0001 reads 0.0001, but 0.00001 reads 1e-005.
    const bool positional = significant.exponent >= -4 && significant.exponent <= 12;
    const std::string magnitude =
        positional ? positionalText(significant) : exponentText(significant);
    return real < 0 ? "-" + magnitude : magnitude;
}

double roundHalfUpNudged(double real, int decimals) {
    // A negative count of decimals is treated as 0.
    decimals = std::max(decimals, 0);
    if (real == 0 || std::isnan(real)) return real;
    const double scale = decimalPowerOfTen(decimals);
    const double scaled = std::fabs(real) * scale;
    // The nudge lets a scaled value that binary error left just under .5, by less than 1e-12,
    // still round up.
    const double nudged = scaled + 1e-12;
    if (std::isinf(nudged)) return std::copysign(nudged, real);
    double integer = std::trunc(nudged);
    const double fraction = nudged - integer;
    if (fraction >= 0.5) integer += 1;
    // The magnitude is rounded and the sign put back, so halves go away from zero: -2.345 to two
    // places becomes -2.35.
    return std::copysign(integer / scale, real);
}

std::string realToFixedText(double real, int decimals) {
    decimals = std::max(decimals, 0);
    // The value is rounded before it is formatted, so realToText's 13 digits give the short form,
    // e.g. 2.5 reads 2.5.
    std::string text = realToText(roundHalfUpNudged(real, decimals));
    const std::size_t point = text.find('.');
    const auto wanted = static_cast<std::size_t>(decimals);
    if (point == std::string::npos) {
        text += '.';
        text.append(wanted, '0');
    } else if (const std::size_t after = text.size() - point - 1; after < wanted) {
        text.append(wanted - after, '0');
    }
    return text;
}

}  // namespace bagquote
