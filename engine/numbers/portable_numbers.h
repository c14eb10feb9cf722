#pragma once

// The few floating-point services that the standard libraries do not all offer. GCC's and
// Clang's libraries have floating-point std::from_chars and std::to_chars, which are fast and
// independent of the locale; the WebAssembly toolchain's library has neither, and there the C
// library's strtod and snprintf stand in (its C library knows no locales, and both are correctly
// rounded). Every caller gets the same bits on every toolchain.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace bagquote {

// The bit pattern of a double, and the double of a bit pattern.
inline std::uint64_t bitsOfReal(double real) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &real, sizeof bits);
    return bits;
}

inline double realFromBits(std::uint64_t bits) {
    double real = 0;
    std::memcpy(&real, &bits, sizeof real);
    return real;
}

// Reads a whole decimal number "[+|-]digits[.digits][(e|E)[+|-]digits]" (at least one digit in
// the mantissa) rounded to the nearest double, ties to even. Too large gives ±infinity, too small
// for even the smallest subnormal a zero of the number's sign. Only "." is a decimal point.
double readDecimal(std::string_view number);

// The exact value of a finite positive double: digits[0].digits[1...] × 10^exponent, every
// significant digit (at most 767), no trailing zeros.
struct ExactDecimal {
    std::string digits;
    int exponent = 0;
};
ExactDecimal exactDecimalOf(double positive);

// A finite positive double rounded to 17 significant digits, ties to even:
// value ≈ digits × 10^(exponent − 16), with 10^16 ≤ digits < 10^17.
struct SeventeenDigits {
    std::uint64_t digits = 0;
    int exponent = 0;
};
SeventeenDigits seventeenDigitsOf(double positive);

// Byte for byte what std::to_chars(first, last, value) writes: the fewest significant digits that
// read back as the same double (the nearest of them to the value, ties to even), in fixed or
// scientific notation, whichever is shorter, fixed on a tie ("0.001", "1e+22", "-1.5e-07",
// "123456789012345680000"). A fixed whole number shows the value's exact digits.
std::string shortestRoundTripText(double finiteValue);

// The C library's stand-ins, which the functions above use where the standard library lacks
// floating-point charconv. Public so that tests can hold them against the fast paths. strtod
// follows the current locale's decimal point: the WebAssembly C library knows only the C locale,
// and natively they are called only by tests, which run in it.
namespace c_library {
double readDecimal(std::string_view number);
ExactDecimal exactDecimalOf(double positive);
SeventeenDigits seventeenDigitsOf(double positive);
}  // namespace c_library

// shortestRoundTripText without floating-point charconv, from seventeenDigitsOf and readDecimal:
// what the WebAssembly build writes. Public so that tests can hold it against std::to_chars.
namespace portable {
std::string shortestRoundTripText(double finiteValue);
}  // namespace portable

}  // namespace bagquote
