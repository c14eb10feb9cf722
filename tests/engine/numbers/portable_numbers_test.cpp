// The portable number services against the standard library's charconv, which the WebAssembly
// build lacks: the shortest round-trip text against std::to_chars, and the C library's stand-ins
// against the fast paths they replace.

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/numbers/portable_numbers.h"

namespace bagquote {
namespace {

std::string toCharsText(double value) {
    std::array<char, 64> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return {text.data(), result.ptr};
}

// Fails with the first few values whose text differs.
void expectSameAsToChars(const std::vector<double>& values) {
    int mismatches = 0;
    for (const double value : values) {
        for (const double signed_value : {value, -value}) {
            const std::string expected = toCharsText(signed_value);
            const std::string actual = portable::shortestRoundTripText(signed_value);
            if (actual != expected && ++mismatches <= 10) {
                ADD_FAILURE() << std::hexfloat << signed_value << ": " << actual << " instead of "
                              << expected;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(ShortestRoundTripTextTest, WritesWhatToCharsWritesAtTheEdges) {
    std::vector<double> values{0.0,
                               DBL_MIN,
                               DBL_MAX,
                               DBL_TRUE_MIN,
                               DBL_EPSILON,
                               std::nextafter(DBL_MIN, 0.0),  // the largest subnormal
                               1e22,                          // fixed would be longer
                               1e21,
                               1e23,  // the nearest double lies below 10^23
                               123456789012345680000.0,
                               0x1p60,         // fixed shows the exact digits 1152921504606846976
                               0x1p50 + 0.25,  // halfway between two shortest candidates
                               0x1p52 + 0.5,
                               9007199254740993.0,
                               0.1,
                               0.3,
                               2.0 / 3,
                               1e-7,
                               1.5e-7,
                               0.0001234,
                               0.001,
                               1e4,
                               1e5,
                               123456,
                               0.960528,
                               1.025916};
    // Every power of two and its neighbours: below a power of two the doubles lie twice as close,
    // so the shortest digits there are not always the correctly rounded ones.
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        const double power = std::ldexp(1.0, exponent);
        values.insert(values.end(),
                      {power, std::nextafter(power, 0.0),
                       std::nextafter(power, std::numeric_limits<double>::infinity())});
    }
    for (int exponent = -323; exponent <= 308; ++exponent) {
        const double power = std::pow(10.0, exponent);
        values.insert(values.end(),
                      {power, std::nextafter(power, 0.0),
                       std::nextafter(power, std::numeric_limits<double>::infinity())});
    }
    for (std::uint64_t bits = 1; bits < 2000; ++bits) values.push_back(realFromBits(bits));
    for (int whole = 1; whole <= 100'000; ++whole) values.push_back(whole);
    expectSameAsToChars(values);
}

// Decimals of 1 to 17 significant digits read back as doubles, which must show those digits
// again (without trailing zeros), at every scale.
TEST(ShortestRoundTripTextTest, WritesWhatToCharsWritesForDecimalsOfEveryLength) {
    std::mt19937_64 random(1017);
    std::vector<double> values;
    for (int digitCount = 1; digitCount <= 17; ++digitCount) {
        std::uniform_int_distribution<std::uint64_t> digits(1, 99'999'999'999'999'999);
        std::uniform_int_distribution<int> exponent(-330, 310);
        for (int i = 0; i < 20'000; ++i) {
            const std::string text =
                std::to_string(digits(random)).substr(0, static_cast<std::size_t>(digitCount)) +
                "e" + std::to_string(exponent(random));
            const double value = readDecimal(text);
            if (std::isfinite(value)) values.push_back(value);
        }
    }
    expectSameAsToChars(values);
}

TEST(ShortestRoundTripTextTest, WritesWhatToCharsWritesForRandomBitPatterns) {
    std::mt19937_64 random(20261212);
    std::uniform_int_distribution<std::uint64_t> finiteBits(1, 0x7FEF'FFFF'FFFF'FFFF);
    std::vector<double> values;
    values.reserve(1'000'000);
    for (int i = 0; i < 1'000'000; ++i) values.push_back(realFromBits(finiteBits(random)));
    expectSameAsToChars(values);  // and each negated
}

TEST(BitsOfRealTest, GivesTheIeeePattern) {
    EXPECT_EQ(bitsOfReal(1.0), 0x3FF0'0000'0000'0000u);
    EXPECT_EQ(bitsOfReal(-0.0), 0x8000'0000'0000'0000u);
    EXPECT_EQ(realFromBits(0x7FEF'FFFF'FFFF'FFFF), DBL_MAX);
}

// The C library's readers and writers stand in for charconv in the WebAssembly build; here they
// must give the same results (the tests run in the C locale).
TEST(CLibraryStandInsTest, ReadLikeFromChars) {
    constexpr std::string_view kAlphabet = "0123456789012345678901234567890.";
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::uniform_int_distribution<int> length(1, 30);
    std::uniform_int_distribution<int> exponent(-400, 400);
    for (int i = 0; i < 100'000; ++i) {
        std::string text = i % 2 == 0 ? "-" : "+";
        for (int n = length(random); n > 0; --n) text += kAlphabet[pick(random)];
        if (text.find('.') != text.rfind('.') || text.find_first_of("0123456789") == text.npos) {
            continue;
        }
        if (i % 3 != 0) text += "e" + std::to_string(exponent(random));
        ASSERT_EQ(bitsOfReal(c_library::readDecimal(text)), bitsOfReal(readDecimal(text))) << text;
    }
}

TEST(CLibraryStandInsTest, WriteDigitsLikeToChars) {
    std::mt19937_64 random(11);
    std::uniform_int_distribution<std::uint64_t> finiteBits(1, 0x7FEF'FFFF'FFFF'FFFF);
    for (int i = 0; i < 20'000; ++i) {
        const double value = realFromBits(finiteBits(random));
        const SeventeenDigits fast = seventeenDigitsOf(value);
        const SeventeenDigits stand = c_library::seventeenDigitsOf(value);
        ASSERT_EQ(fast.digits, stand.digits) << value;
        ASSERT_EQ(fast.exponent, stand.exponent) << value;
        const ExactDecimal exact = exactDecimalOf(value);
        const ExactDecimal exactStand = c_library::exactDecimalOf(value);
        ASSERT_EQ(exact.digits, exactStand.digits) << value;
        ASSERT_EQ(exact.exponent, exactStand.exponent) << value;
    }
}

TEST(ExactDecimalTest, GivesEverySignificantDigit) {
    const ExactDecimal tenth = exactDecimalOf(0.1);
    EXPECT_EQ(tenth.digits, "1000000000000000055511151231257827021181583404541015625");
    EXPECT_EQ(tenth.exponent, -1);
    EXPECT_EQ(exactDecimalOf(96).digits, "96");
    EXPECT_EQ(exactDecimalOf(DBL_TRUE_MIN).digits.size(), 751u);
    EXPECT_EQ(exactDecimalOf(DBL_TRUE_MIN).exponent, -324);
}

}  // namespace
}  // namespace bagquote
