// The shortest text that reads back as the same double, as std::to_chars writes it, built from
// the correctly rounded 17 digits and the correctly rounded reader of portable_numbers.h, so that
// it needs no floating-point to_chars.

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/numbers/portable_numbers.h"
#include "engine/numbers/powers_of_ten.h"

namespace bagquote {
namespace {

constexpr int kMostDigits = 17;  // 17 significant digits always read back as the same double
constexpr int kMantissaBits = 52;

// digits × 10^exponent
struct Decimal {
    std::uint64_t digits = 0;
    int exponent = 0;
};

bool readsBackAs(const Decimal& decimal, double target) {
    // At most 20 digits, "e" and a sign with 11 digits.
    std::array<char, 40> text{};
    char* const digitsEnd = std::to_chars(text.data(), text.data() + 20, decimal.digits).ptr;
    *digitsEnd = 'e';
    const char* const exponentEnd =
        std::to_chars(digitsEnd + 1, text.data() + text.size(), decimal.exponent).ptr;
    const auto length = static_cast<std::size_t>(exponentEnd - text.data());
    return readDecimal(std::string_view(text.data(), length)) == target;
}

// Both neighbours at `digitCount` digits read back, and the 17 rounded digits put the value
// exactly halfway between them: only the exact expansion tells on which side the value lies.
Decimal nearerOfTwoByExactDigits(double positive, int digitCount, const Decimal& lower) {
    const std::string rest =
        exactDecimalOf(positive).digits.substr(static_cast<std::size_t>(digitCount));
    const Decimal upper{lower.digits + 1, lower.exponent};
    if (rest == "5") return lower.digits % 2 == 0 ? lower : upper;  // a true tie: to even
    return rest < "5" ? lower : upper;
}

// The two decimals of `digitCount` significant digits next to the value, lower and lower + 1,
// unless the rounded 17 digits fall on one of them (remainder 0): the 17 digits lie within half a
// unit of the value, so the value lies strictly between the two.
struct Neighbours {
    Decimal lower;
    Decimal upper;
    std::uint64_t remainder;  // of the 17 digits, in units of the 17th
    std::uint64_t scale;      // units of the 17th digit in one of the last
};

Neighbours neighboursOf(const SeventeenDigits& rounded, int digitCount) {
    const std::uint64_t scale =
        kIntegerPowersOfTen[static_cast<std::size_t>(kMostDigits - digitCount)];
    const Decimal lower{rounded.digits / scale, rounded.exponent - digitCount + 1};
    return {lower, {lower.digits + 1, lower.exponent}, rounded.digits % scale, scale};
}

// Whether some decimal of `digitCount` digits reads back as the value.
bool someReadsBack(double positive, const SeventeenDigits& rounded, int digitCount) {
    const Neighbours next = neighboursOf(rounded, digitCount);
    if (next.remainder == 0) return true;  // the rounded 17 digits always read back
    // A normal double reads back from at most half a unit in its last place, which is below
    // 2^-53 times the value: neighbours further away than that need no reading.
    const std::uint64_t nearest = std::min(next.remainder, next.scale - next.remainder);
    if (positive >= DBL_MIN && nearest > (rounded.digits >> kMantissaBits) + 1) return false;
    return readsBackAs(next.lower, positive) || readsBackAs(next.upper, positive);
}

// Of the decimals of `digitCount` digits that read back as the value, the nearest to it.
Decimal nearestReadingBack(double positive, const SeventeenDigits& rounded, int digitCount) {
    const Neighbours next = neighboursOf(rounded, digitCount);
    if (next.remainder == 0) return next.lower;
    const bool lowerFits = readsBackAs(next.lower, positive);
    if (!lowerFits) return next.upper;
    if (!readsBackAs(next.upper, positive)) return next.lower;
    const std::uint64_t half = next.scale / 2;
    if (next.remainder < half) return next.lower;
    if (next.remainder > half) return next.upper;
    return nearerOfTwoByExactDigits(positive, digitCount, next.lower);
}

// A value that some decimal of n digits stands for is also stood for by one of n + 1 digits, so
// the fewest digits can be searched by halving. The rounded 17 digits without their trailing
// zeros read back; one digit fewer is tried first, as most doubles need all they have.
Decimal shortestDecimal(double positive) {
    const SeventeenDigits rounded = seventeenDigitsOf(positive);
    int fewest = 1;
    int most = kMostDigits;
    while (rounded.digits % kIntegerPowersOfTen[static_cast<std::size_t>(kMostDigits - most + 1)] ==
           0) {
        --most;
    }
    int next = most - 1;
    while (fewest < most) {
        if (someReadsBack(positive, rounded, next)) {
            most = next;
        } else {
            fewest = next + 1;
        }
        next = (fewest + most) / 2;
    }
    Decimal best = nearestReadingBack(positive, rounded, most);
    while (best.digits % 10 == 0) {  // 999… rounded up to 1000…
        best.digits /= 10;
        ++best.exponent;
    }
    return best;
}

// The exact digits of a whole double below 10^24.
std::string wholeNumberDigits(double positive) {
    constexpr int kExponentBias = 1075;  // value = mantissa × 2^(biased exponent − 1075)
    const std::uint64_t bits = bitsOfReal(positive);
    const int binaryExponent = static_cast<int>(bits >> kMantissaBits) - kExponentBias;
    const std::uint64_t mantissa =
        (bits & ((std::uint64_t{1} << kMantissaBits) - 1)) | (std::uint64_t{1} << kMantissaBits);
    __extension__ using Uint128 = unsigned __int128;
    Uint128 whole = binaryExponent >= 0 ? Uint128{mantissa} << binaryExponent
                                        : Uint128{mantissa >> -binaryExponent};
    std::string reversed;
    do {
        reversed += static_cast<char>('0' + static_cast<int>(whole % 10));
        whole /= 10;
    } while (whole != 0);
    return {reversed.rbegin(), reversed.rend()};
}

std::string scientificText(const std::string& digits, int exponent) {
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    text += exponent < 0 ? "e-" : "e+";
    const std::string magnitude = std::to_string(std::abs(exponent));
    if (magnitude.size() < 2) text += '0';
    return text + magnitude;
}

std::string fixedText(double positive, const std::string& digits, const Decimal& decimal) {
    if (decimal.exponent >= 0) return wholeNumberDigits(positive);
    const int digitsBeforePoint = static_cast<int>(digits.size()) + decimal.exponent;
    if (digitsBeforePoint > 0) {
        const auto split = static_cast<std::size_t>(digitsBeforePoint);
        return digits.substr(0, split) + "." + digits.substr(split);
    }
    return "0." + std::string(static_cast<std::size_t>(-digitsBeforePoint), '0') + digits;
}

}  // namespace

std::string portable::shortestRoundTripText(double finiteValue) {
    if (finiteValue == 0) return std::signbit(finiteValue) ? "-0" : "0";
    const std::string sign = finiteValue < 0 ? "-" : "";
    const double positive = std::fabs(finiteValue);
    const Decimal decimal = shortestDecimal(positive);
    const std::string digits = std::to_string(decimal.digits);
    const int digitCount = static_cast<int>(digits.size());
    const int scientificExponent = decimal.exponent + digitCount - 1;

    const int exponentDigits = std::abs(scientificExponent) >= 100 ? 3 : 2;
    const int scientificLength = digitCount + (digitCount > 1 ? 1 : 0) + 2 + exponentDigits;
    int fixedLength = digitCount + decimal.exponent;  // a whole number
    if (decimal.exponent < 0) {
        fixedLength =
            scientificExponent >= 0 ? digitCount + 1 : digitCount + 1 - scientificExponent;
    }
    if (fixedLength <= scientificLength) return sign + fixedText(positive, digits, decimal);
    return sign + scientificText(digits, scientificExponent);
}

}  // namespace bagquote
