// Writing figures as text: 13 significant digits for the report, two decimals for the price.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "engine/numbers/decimal_digits.h"
#include "engine/numbers/portable_numbers.h"
#include "engine/numbers/real_to_text.h"

namespace bagquote {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

struct RealCase {
    double value;
    std::string expected;
};

void PrintTo(const RealCase& c, std::ostream* os) { *os << c.expected; }

class RealToTextTest : public testing::TestWithParam<RealCase> {};

// realToText rounds to 13 significant digits, drops trailing zeros and a bare trailing point, and
// writes a sign only for negative nonzero values.
TEST_P(RealToTextTest, WritesThirteenSignificantDigits) {
    EXPECT_EQ(realToText(GetParam().value), GetParam().expected);
}

// Binary error below the 13th digit vanishes: 2 * 33.3 + 16 and 0.1 + 0.2 print as 82.6 and 0.3;
// 2/3 rounds its last kept 6 up to 7, and 1234567890123.4 loses the .4 beyond 13 digits. Leading
// zeros of a fraction are not counted as digits.
INSTANTIATE_TEST_SUITE_P(
    Positional, RealToTextTest,
    testing::Values(RealCase{96, "96"}, RealCase{6.45, "6.45"}, RealCase{2 * 33.3 + 16, "82.6"},
                    RealCase{0.1 + 0.2, "0.3"}, RealCase{1.0 / 3, "0.3333333333333"},
                    RealCase{2.0 / 3, "0.6666666666667"}, RealCase{-2.5, "-2.5"},
                    RealCase{0.0001, "0.0001"}, RealCase{1234567890123.4, "1234567890123"},
                    RealCase{999999999999.9, "999999999999.9"}, RealCase{9.4, "9.4"},
                    RealCase{500.5, "500.5"}, RealCase{0.00012345678901234, "0.0001234567890123"},
                    RealCase{100, "100"}, RealCase{-0.5, "-0.5"}));

// The exponent form takes a signed exponent of at least three digits and is chosen when the
// rounded decimal exponent is below -4 or at least 13: 9999999999999.5 rounds up to 1e+013, while
// 0.000099999999999995 rounds up to 0.0001 and stays positional.
INSTANTIATE_TEST_SUITE_P(
    ExponentForm, RealToTextTest,
    testing::Values(RealCase{0.00001, "1e-005"}, RealCase{9999999999999.5, "1e+013"},
                    RealCase{1e13, "1e+013"}, RealCase{12345678901234, "1.234567890123e+013"},
                    RealCase{-1.5e-7, "-1.5e-007"}, RealCase{1e100, "1e+100"},
                    RealCase{1e300, "1e+300"}, RealCase{DBL_MAX, "1.797693134862e+308"},
                    RealCase{DBL_MIN, "2.225073858507e-308"},
                    RealCase{5e-324, "4.940656458412e-324"},
                    RealCase{1e-320, "9.999888671827e-321"},
                    RealCase{0.000099999999999995, "0.0001"}));

// Zero prints "0" whatever its sign; infinities print as "1.#INF" with their sign, and a NaN of
// either sign as "-1.#IND".
INSTANTIATE_TEST_SUITE_P(SpecialValues, RealToTextTest,
                         testing::Values(RealCase{0.0, "0"}, RealCase{-0.0, "0"},
                                         RealCase{kInfinity, "1.#INF"},
                                         RealCase{-kInfinity, "-1.#INF"}, RealCase{kNaN, "-1.#IND"},
                                         RealCase{-kNaN, "-1.#IND"}));

// The exact value 1.23456789012349998… rounds to 17 digits as …35000, and that rounds up to 13.
// Rounding the exact value to 13 digits at once, as printf does, would give …123.
TEST(RealToTextTest, RoundsTwiceThroughSeventeenDigits) {
    EXPECT_EQ(realToText(1.2345678901235), "1.234567890124");
}

// The fast digit generator against the slow exact one, over the whole range of doubles.
TEST(LeadingDigitsTest, FastPathAgreesWithExactExpansion) {
    std::mt19937_64 random(20261212);
    std::uniform_int_distribution<std::uint64_t> bits(1, 0x7FEF'FFFF'FFFF'FFFF);
    std::uniform_real_distribution<double> everyday(1e-6, 1e7);
    // Spread over the decades, so that fractions with leading zeros come up as often.
    std::uniform_real_distribution<double> decade(-7, 8);
    // In turn, each draw takes a random finite bit pattern, an everyday magnitude, or a power of
    // ten with a random exponent.
    for (int i = 0; i < 300'000; ++i) {
        const double value = i % 3 == 0   ? realFromBits(bits(random))
                             : i % 3 == 1 ? everyday(random)
                                          : std::pow(10.0, decade(random));
        // Both give the leading digits as one integer and the decimal exponent of the first digit;
        // they must agree on each value.
        const LeadingDigits fast = leadingDigitsOf(value);
        const LeadingDigits exact = leadingDigitsExact(value);
        ASSERT_EQ(fast.digits, exact.digits) << value;
        ASSERT_EQ(fast.exponent, exact.exponent) << value;
    }
}

// leadingDigitsOf gives 18 digits, cut off, as one integer, with the exponent of the first digit.
TEST(LeadingDigitsTest, CutsOffRatherThanRounds) {
    // 0.1 is 0.1000000000000000055511…: the 18th digit is 5, the 17th 0.
    EXPECT_EQ(leadingDigitsOf(0.1).digits, 100'000'000'000'000'005u);
    EXPECT_EQ(leadingDigitsOf(0.1).exponent, -1);
    // 2/3 is 0.66666666666666662965…
    EXPECT_EQ(leadingDigitsOf(2.0 / 3).digits, 666'666'666'666'666'629u);
    // 96 shows the padding: its two digits followed by 16 zeros, with exponent 1 for the tens
    // place.
    EXPECT_EQ(leadingDigitsOf(96).digits, 960'000'000'000'000'000u);
    EXPECT_EQ(leadingDigitsOf(96).exponent, 1);
}

struct FixedCase {
    double value;
    std::string expected;
};

void PrintTo(const FixedCase& c, std::ostream* os) { *os << c.expected; }

class RealToFixedTextTest : public testing::TestWithParam<FixedCase> {};

// Halves round away from zero, with a small nudge so that decimals stored just below a half, such
// as 1.005 or 2.675, still round up; a result of zero prints without a sign.
TEST_P(RealToFixedTextTest, RoundsHalfUpToTwoDecimals) {
    EXPECT_EQ(realToFixedText(GetParam().value, 2), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Prices, RealToFixedTextTest,
                         testing::Values(FixedCase{0, "0.00"}, FixedCase{3, "3.00"},
                                         FixedCase{1.2, "1.20"}, FixedCase{0.125, "0.13"},
                                         FixedCase{0.855, "0.86"}, FixedCase{1.005, "1.01"},
                                         FixedCase{2.675, "2.68"}, FixedCase{0.994999, "0.99"},
                                         FixedCase{0.995, "1.00"}, FixedCase{123.456, "123.46"},
                                         FixedCase{-1.005, "-1.01"}, FixedCase{-0.004, "0.00"},
                                         FixedCase{0.960528, "0.96"}, FixedCase{1.025916, "1.03"},
                                         FixedCase{-0.0, "0.00"}));

// Values whose text needs the exponent form keep it: 1e13 still gets ".00" appended after its
// exponent, "1.5e+013" is left as it is, and special values print as realToText writes them; small
// values round half up as usual.
INSTANTIATE_TEST_SUITE_P(NothingIsCutOff, RealToFixedTextTest,
                         testing::Values(FixedCase{1e13, "1e+013.00"},
                                         FixedCase{1.5e13, "1.5e+013"}, FixedCase{kNaN, "-1.#IND"},
                                         FixedCase{kInfinity, "1.#INF"},
                                         FixedCase{-kInfinity, "-1.#INF"},
                                         FixedCase{1e300, "1e+300.00"}, FixedCase{0.001, "0.00"},
                                         FixedCase{0.005, "0.01"}));

// The rounded value, unlike its text, keeps the sign of a negative zero result, and a NaN passes
// through.
TEST(RoundHalfUpNudgedTest, KeepsTheSignOfItsInput) {
    EXPECT_TRUE(std::signbit(roundHalfUpNudged(-0.004, 2)));
    EXPECT_TRUE(std::signbit(roundHalfUpNudged(-0.0, 2)));
    EXPECT_EQ(roundHalfUpNudged(-2.675, 2), -2.68);
    EXPECT_EQ(roundHalfUpNudged(DBL_MAX, 2), kInfinity);  // the scaled value overflows
    EXPECT_EQ(roundHalfUpNudged(-DBL_MAX, 2), -kInfinity);
    EXPECT_TRUE(std::isnan(roundHalfUpNudged(kNaN, 2)));
}

// 1.25 goes half up to 1.3 at one decimal, and 25 decimals pad with zeros rather than show binary
// digits of 1.5.
TEST(RealToFixedTextTest, PadsToOtherDecimalCounts) {
    EXPECT_EQ(realToFixedText(1.25, 1), "1.3");
    EXPECT_EQ(realToFixedText(2, 3), "2.000");
    EXPECT_EQ(realToFixedText(0.0001234, 4), "0.0001");
    EXPECT_EQ(realToFixedText(1.5, 25), "1.5000000000000000000000000");  // 10^25 is not exact
}

}  // namespace
}  // namespace bagquote
