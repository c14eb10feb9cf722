// Reading and writing doubles through std::from_chars and std::to_chars where the standard library
// has them, and through the C library's strtod and snprintf where it does not.

#include "engine/numbers/portable_numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <version>

// GCC's and Clang's standard libraries have floating-point charconv; the WebAssembly one has not.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define BAGQUOTE_FLOATING_CHARCONV 1
#endif

namespace bagquote {
namespace {

// A double's exact expansion has at most 767 significant digits: this many rounds nothing away.
constexpr int kExactPrecision = 780;
constexpr int kSeventeenPrecision = 16;  // digits after the first
using ScientificBuffer = std::array<char, kExactPrecision + 16>;

// Reads "d.ddd…e±x" as printf and to_chars write it, whatever the decimal point: each digit of
// the mantissa goes to `onDigit`, and the decimal exponent is returned.
template <typename OnDigit>
int readScientific(std::string_view text, OnDigit onDigit) {
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] >= '0' && text[i] <= '9') onDigit(text[i]);
    }
    int exponent = 0;
    bool negative = false;
    for (++i; i < text.size(); ++i) {
        if (text[i] == '-') negative = true;
        if (text[i] >= '0' && text[i] <= '9') exponent = exponent * 10 + (text[i] - '0');
    }
    return negative ? -exponent : exponent;
}

ExactDecimal exactFromScientific(std::string_view text) {
    const std::size_t exponentLetter = std::min(text.find('e'), text.size());
    // The first digit, the decimal point (whatever its length), then only digits.
    std::size_t rest = 1;
    while (rest < exponentLetter && (text[rest] < '0' || text[rest] > '9')) ++rest;
    ExactDecimal decimal;
    decimal.digits.reserve(exponentLetter);
    decimal.digits += text.front();
    decimal.digits.append(text.substr(rest, exponentLetter - rest));
    decimal.exponent = readScientific(text.substr(exponentLetter), [](char) {});
    const std::size_t last = decimal.digits.find_last_not_of('0');
    decimal.digits.resize(last == std::string::npos ? 1 : last + 1);
    return decimal;
}

SeventeenDigits seventeenFromScientific(std::string_view text) {
    SeventeenDigits rounded;
    rounded.exponent = readScientific(text, [&rounded](char digit) {
        rounded.digits = rounded.digits * 10 + static_cast<std::uint64_t>(digit - '0');
    });
    return rounded;
}

#ifdef BAGQUOTE_FLOATING_CHARCONV

// Whether a number that no double holds is at least 1 in magnitude (then it overflows to
// infinity; otherwise it underflows to zero).
bool isHugeRatherThanTiny(std::string_view number) {
    const std::size_t letter = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, letter);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstNonZero = mantissa.find_first_of("123456789");
    if (firstNonZero == std::string_view::npos) return false;
    // The value lies in [0.1, 1) × 10^magnitude, up to the exponent.
    std::int64_t magnitude = firstNonZero < point
                                 ? static_cast<std::int64_t>(point - firstNonZero)
                                 : -static_cast<std::int64_t>(firstNonZero - point - 1);
    if (letter < number.size()) {
        std::size_t i = letter + 1;
        const bool negativeExponent = number[i] == '-';
        if (number[i] == '+' || number[i] == '-') ++i;
        std::int64_t exponent = 0;
        constexpr std::int64_t kSaturated = 1'000'000'000'000;  // far beyond any double
        for (; i < number.size(); ++i) {
            exponent = std::min(exponent * 10 + (number[i] - '0'), kSaturated);
        }
        magnitude += negativeExponent ? -exponent : exponent;
    }
    return magnitude > 0;
}

double readWithFromChars(std::string_view number) {
    const bool negative = !number.empty() && number.front() == '-';
    if (!number.empty() && (number.front() == '+' || negative)) number.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        value = isHugeRatherThanTiny(number) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

template <typename Result>
Result scientificWithToChars(double positive, int precision,
                             Result (*fromScientific)(std::string_view)) {
    ScientificBuffer text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), positive,
                                      std::chars_format::scientific, precision);
    return fromScientific({text.data(), static_cast<std::size_t>(result.ptr - text.data())});
}

#endif

template <typename Result>
Result scientificWithSnprintf(double positive, int precision,
                              Result (*fromScientific)(std::string_view)) {
    ScientificBuffer text{};
    const int length = std::snprintf(text.data(), text.size(), "%.*e", precision, positive);
    return fromScientific({text.data(), static_cast<std::size_t>(length)});
}

}  // namespace

namespace c_library {

double readDecimal(std::string_view number) {
    const std::string terminated(number);
    return std::strtod(terminated.c_str(), nullptr);
}

ExactDecimal exactDecimalOf(double positive) {
    return scientificWithSnprintf(positive, kExactPrecision, exactFromScientific);
}

SeventeenDigits seventeenDigitsOf(double positive) {
    return scientificWithSnprintf(positive, kSeventeenPrecision, seventeenFromScientific);
}

}  // namespace c_library

#ifdef BAGQUOTE_FLOATING_CHARCONV

double readDecimal(std::string_view number) { return readWithFromChars(number); }

ExactDecimal exactDecimalOf(double positive) {
    return scientificWithToChars(positive, kExactPrecision, exactFromScientific);
}

SeventeenDigits seventeenDigitsOf(double positive) {
    return scientificWithToChars(positive, kSeventeenPrecision, seventeenFromScientific);
}

// std::to_chars writes the shortest round trip in a tenth of the time the portable search takes.
std::string shortestRoundTripText(double finiteValue) {
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), finiteValue);
    return {text.data(), written.ptr};
}

#else  // no floating-point charconv: the C library stands in

double readDecimal(std::string_view number) { return c_library::readDecimal(number); }

ExactDecimal exactDecimalOf(double positive) { return c_library::exactDecimalOf(positive); }

SeventeenDigits seventeenDigitsOf(double positive) {
    return c_library::seventeenDigitsOf(positive);
}

std::string shortestRoundTripText(double finiteValue) {
    return portable::shortestRoundTripText(finiteValue);
}

#endif

}  // namespace bagquote
