#pragma once

#include <string_view>

namespace bagquote {

// Byte for byte equality: no trimming, no case or width folding.
constexpr bool textEquals(std::string_view a, std::string_view b) { return a == b; }

// The thresholds of a quote are tested with a tolerance: a number within 1e-7 of a constant counts
// as equal to it.
inline constexpr double kRealTolerance = 1e-7;
constexpr bool isAbove(double x, double c) { return x - c > kRealTolerance; }
constexpr bool isAtLeast(double x, double c) { return x - c >= -kRealTolerance; }
constexpr bool isBelow(double x, double c) { return x - c < -kRealTolerance; }
constexpr bool isAtMost(double x, double c) { return x - c <= kRealTolerance; }

}  // namespace bagquote
