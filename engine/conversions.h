#pragma once

#include <string>
#include <string_view>

namespace bagquote {

// Replaces full-width forms by their ASCII counterparts: U+3000 by a blank, U+FF5E and U+FFE3 by
// "~", U+2606 and U+2605 by "*", U+FF01 to U+FF5D (but U+FF04) by U+0021 to U+007D, U+FFE5 by "$".
// Every other character, and every byte that is not part of well-formed UTF-8, is copied as it is.
std::string foldFullWidth(std::string_view text);

// Reads the longest number at the start of a text, after white space: a sign, digits with at most
// one ".", and an exponent after e, E, d or D. No number reads as 0; out of range gives ±infinity
// or a zero of the number's sign. Independent of the user's locale. Folds full-width forms first.
double textToReal(std::string_view text);

// Byte for byte equality: no trimming, no case or width folding.
constexpr bool textEquals(std::string_view a, std::string_view b) { return a == b; }

// The thresholds of a quote are tested with a tolerance: a number within 1e-7 of a constant counts
// as equal to it.
inline constexpr double kRealTolerance = 1e-7;
constexpr bool isAbove(double x, double c) { return x - c > kRealTolerance; }
constexpr bool isAtLeast(double x, double c) { return x - c >= -kRealTolerance; }
constexpr bool isBelow(double x, double c) { return x - c < -kRealTolerance; }
constexpr bool isAtMost(double x, double c) { return x - c <= kRealTolerance; }

// Up to 13 significant digits, rounded half up from the 17-digit expansion (itself rounded half
// up). Positional for decimal exponents -4 to 12, else "1.5e+013"; "1.#INF", "-1.#INF", "-1.#IND".
std::string realToText(double real);

// Rounds half away from zero at `decimals` places (the price uses 2), after nudging the scaled
// value up by 1e-12, so that 1.005, stored just below 1.005, still rounds to 1.01.
double roundHalfUpNudged(double real, int decimals);
// realToText of the rounded value, padded with zeros to at least `decimals` places.
std::string realToFixedText(double real, int decimals);

}  // namespace bagquote
