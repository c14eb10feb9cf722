#pragma once

#include <cstdint>

namespace bagquote {

// The first 18 significant decimal digits of a double's exact value, cut off (not rounded):
// value = digits × 10^(exponent - 17), with 10^17 ≤ digits < 10^18.
struct LeadingDigits {
    std::uint64_t digits = 0;
    int exponent = 0;
};

// For a finite value above zero.
LeadingDigits leadingDigitsOf(double positive);

// The same through the slow, always exact path; the fast path is checked against it.
LeadingDigits leadingDigitsExact(double positive);

}  // namespace bagquote
