// Reading field texts as numbers, comparing under the tolerance, and matching texts.

#include <gtest/gtest.h>

#include <locale.h>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "engine/numbers/comparisons.h"
#include "engine/numbers/portable_numbers.h"
#include "engine/numbers/text_to_real.h"

namespace bagquote {
namespace {

// Expected value for texts whose size overflows a double, and an input to the relation cases.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct TextCase {
    std::string text;
    double expected;
};

// Lets googletest name a failing case by its quoted text instead of dumping the struct's bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class TextToRealTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextToRealTest, ReadsTheLongestNumberPrefix) {
    const double actual = textToReal(GetParam().text);
    // Bit for bit: same value and, for zeros, the same sign.
    EXPECT_EQ(actual, GetParam().expected);
    // Needed because -0.0 == 0.0 holds, so the check above passes for a zero of either sign; for
    // "-0" only this check demands the set sign bit.
    EXPECT_EQ(std::signbit(actual), std::signbit(GetParam().expected));
}

// After leading blanks the reader takes the longest prefix made of a sign, digits with at most one
// point, and an exponent marked e, E, d or D; the rest is ignored, and no digits give 0. So
// "1.5.6" stops at its second point, "1e+" drops the bare marker, "0x10" stops at the x, "- 5" is
// 0 because a blank parts sign and digits, and "inf" and "nan" are not read as words.
INSTANTIATE_TEST_SUITE_P(
    PlainTexts, TextToRealTest,
    testing::Values(TextCase{"", 0}, TextCase{"12", 12}, TextCase{"  12.5", 12.5},
                    TextCase{"\t\n\v\f\r 7", 7}, TextCase{"12.5cm", 12.5}, TextCase{"+3", 3},
                    TextCase{".5", 0.5}, TextCase{"5.", 5}, TextCase{"007", 7},
                    TextCase{"1.5.6", 1.5}, TextCase{"12-3", 12}, TextCase{"1e3", 1000},
                    TextCase{"1E3", 1000}, TextCase{"1d3", 1000}, TextCase{"1D-2", 0.01},
                    TextCase{"2.5e+2", 250}, TextCase{"1e", 1}, TextCase{"1e+", 1},
                    TextCase{"1d-x", 1}, TextCase{"1,000", 1}, TextCase{"0x10", 0},
                    TextCase{"- 5", 0}, TextCase{"-", 0}, TextCase{".", 0}, TextCase{"-.", 0},
                    TextCase{"abc", 0}, TextCase{"e5", 0}, TextCase{"inf", 0}, TextCase{"nan", 0},
                    TextCase{"infinity", 0}, TextCase{"数量12", 0}, TextCase{"-2.5", -2.5},
                    TextCase{"0.1", 0.1}, TextCase{"2.675", 2.675}));

// Out of range is not an error: overflow gives an infinity and underflow a zero, each with the
// text's sign, even when the exponent has more digits than an integer holds; "1e-320" is subnormal
// and kept, and a zero mantissa stays 0 under any exponent.
INSTANTIATE_TEST_SUITE_P(OutOfRange, TextToRealTest,
                         testing::Values(TextCase{"1e999", kInfinity},
                                         TextCase{"-1e999", -kInfinity},
                                         TextCase{"1e400", kInfinity}, TextCase{"1e-400", 0.0},
                                         TextCase{"-1e-400", -0.0}, TextCase{"0.000001e-330", 0.0},
                                         TextCase{"1e99999999999999999999999", kInfinity},
                                         TextCase{"1e-99999999999999999999999", 0.0},
                                         TextCase{"1e-320", 1e-320},  // subnormal, still a number
                                         TextCase{"0e999999", 0.0}));

// The sign survives when every digit is zero, with or without an exponent.
INSTANTIATE_TEST_SUITE_P(SignedZeros, TextToRealTest,
                         testing::Values(TextCase{"-0", -0.0}, TextCase{"-0.0", -0.0},
                                         TextCase{"-000e5", -0.0}, TextCase{"0", 0.0},
                                         TextCase{"+0", 0.0}));

// Full-width digits, signs, point and exponent letters read as their ASCII forms and may be mixed
// with ASCII, as "１2．5" shows; full-width currency signs end the text before any digit.
INSTANTIATE_TEST_SUITE_P(
    FullWidthForms, TextToRealTest,
    testing::Values(TextCase{"１２．５", 12.5}, TextCase{"－５", -5}, TextCase{"＋３", 3},
                    TextCase{"\u3000\u300012", 12},  // ideographic spaces count as blanks
                    TextCase{"１ｅ３", 1000}, TextCase{"２Ｄ２", 200}, TextCase{"１2．5", 12.5},
                    TextCase{"＄5", 0}, TextCase{"￥5", 0}));

// A byte that is not part of well-formed UTF-8 is a character, and never part of a number.
INSTANTIATE_TEST_SUITE_P(
    MalformedUtf8, TextToRealTest,
    testing::Values(TextCase{"12\xff", 12},
                    TextCase{"\xff"
                             "12",
                             0},
                    TextCase{"\xe3\x80", 0},   // cut-off ideographic space
                    TextCase{"1\xe3\x80", 1},  // ... at the end of a number
                    TextCase{"\xc0\xb1"
                             "2",
                             0},  // overlong "1"
                    TextCase{"\xed\xa0\x80"
                             "5",
                             0},                      // a surrogate
                    TextCase{"\xef\xbc", 0},          // the first two bytes of a full-width form
                    TextCase{"\xef\xbc\x91\x80", 1},  // "１" then a stray continuation byte
                    TextCase{std::string("4\0"
                                         "2",
                                         3),
                             4}));

// The whole digit string is rounded to nearest, not cut after 17 digits: 9007199254740993 is 2^53
// + 1, exactly halfway between the neighbours 2^53 and 2^53 + 2.
TEST(TextToRealTest, RoundsLongDigitStringsCorrectly) {
    EXPECT_EQ(textToReal("0.1000000000000000055511151231257827021181583404541015625"), 0.1);
    EXPECT_EQ(textToReal("9007199254740993"), 9007199254740992.0);  // a tie rounds to even
    // Any nonzero digit past the tie, however far out, puts the value above halfway, so it rounds
    // up to 2^53 + 2.
    EXPECT_EQ(textToReal("9007199254740993.0000000000000000001"), 9007199254740994.0);
}

// A million digits overflow to infinity, a million zeros after the point underflow to 0, a million
// leading blanks are skipped, and 100,000 full-width nines of three bytes each fold and overflow.
TEST(TextToRealTest, ReadsHugeTexts) {
    const std::string manyDigits = "1" + std::string(1'000'000, '0');
    EXPECT_EQ(textToReal(manyDigits), kInfinity);
    EXPECT_EQ(textToReal("0." + std::string(1'000'000, '0') + "1"), 0.0);
    EXPECT_EQ(textToReal(std::string(1'000'000, ' ') + "3"), 3.0);
    std::string fullWidth;
    for (int i = 0; i < 100'000; ++i) fullWidth += "９";
    EXPECT_EQ(textToReal(fullWidth), kInfinity);
}

// Over an alphabet that holds no hexadecimal or word forms, the C library's strtod in the "C"
// locale reads the same grammar, once "d" and "D" are spelled "e".
TEST(TextToRealTest, AgreesWithStrtodInTheCLocale) {
    // A "C" locale object makes strtod_l read '.' as the point whatever the process locale is;
    // newlocale gives a null locale_t on failure.
    const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    ASSERT_NE(cLocale, locale_t{});
    // Digits and the point appear more than once so that picks favour them and more texts hold a
    // number.
    constexpr std::string_view kAlphabet = " \t+-..0123456789012345678900eEdD";
    std::mt19937 random(12);
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int i = 0; i < 200'000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n) text += kAlphabet[pick(random)];
        // Every tenth text gets an exponent from -350 to 349 (0 to 699 minus 350), reaching the
        // overflow and underflow ranges.
        if (i % 10 == 0) text += "e" + std::to_string(static_cast<int>(random() % 700) - 350);
        // strtod knows no d exponent, so it reads a copy with d and D turned into e, while
        // textToReal gets the original.
        std::string spelledWithE = text;
        for (char& c : spelledWithE) {
            if (c == 'd' || c == 'D') c = 'e';
        }
        const double expected = strtod_l(spelledWithE.c_str(), nullptr, cLocale);
        // Comparing bit patterns makes signed zeros count, and the failing text is printed in
        // quotes.
        ASSERT_EQ(bitsOfReal(textToReal(text)), bitsOfReal(expected)) << '"' << text << '"';
    }
    freelocale(cLocale);
}

// Besides the full-width block from ！ to ～, a few more characters fold: ￣ to ~, both stars to *, ￥
// to $ and the ideographic space to a blank.
TEST(FoldFullWidthTest, ReplacesFullWidthFormsByAscii) {
    EXPECT_EQ(foldFullWidth("！０９ＡＺａｚ｝"), "!09AZaz}");
    EXPECT_EQ(foldFullWidth("～￣☆★￥\u3000"), "~~**$ ");
}

// Inside the block only ＄ stays; CJK text, characters past U+FF5E, malformed bytes and the empty
// text pass through unchanged.
TEST(FoldFullWidthTest, LeavesEveryOtherCharacterAsItIs) {
    EXPECT_EQ(foldFullWidth("＄"), "＄");  // the full-width dollar sign stays
    EXPECT_EQ(foldFullWidth("数量（个）"), "数量(个)");
    EXPECT_EQ(foldFullWidth("\xef\xbd\x9e"), "~");             // U+FF5E
    EXPECT_EQ(foldFullWidth("\xef\xbd\x9f"), "\xef\xbd\x9f");  // U+FF5F is past the range
    EXPECT_EQ(foldFullWidth("a\xff\xe3\x80"), "a\xff\xe3\x80");
    EXPECT_EQ(foldFullWidth(""), "");
}

struct RelationCase {
    double x;
    double c;
    bool above, atLeast, below, atMost;
};

void PrintTo(const RelationCase& r, std::ostream* os) { *os << r.x << " against " << r.c; }

class RelationTest : public testing::TestWithParam<RelationCase> {};

// The cases show a difference of about 5e-8 counting as equal and one of 2e-7 as not, so above and
// below need a clear margin while atLeast and atMost accept equals within the tolerance.
TEST_P(RelationTest, TreatsNumbersWithinTheToleranceAsEqual) {
    const RelationCase& r = GetParam();
    EXPECT_EQ(isAbove(r.x, r.c), r.above);
    EXPECT_EQ(isAtLeast(r.x, r.c), r.atLeast);
    EXPECT_EQ(isBelow(r.x, r.c), r.below);
    EXPECT_EQ(isAtMost(r.x, r.c), r.atMost);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, RelationTest,
                         testing::Values(RelationCase{999.00000005, 999, false, true, false, true},
                                         RelationCase{999.99999995, 1000, false, true, false, true},
                                         RelationCase{0.00000005, 0, false, true, false, true},
                                         RelationCase{0.0000002, 0, true, true, false, false},
                                         RelationCase{-0.0000002, 0, false, false, true, true},
                                         RelationCase{1000, 1000, false, true, false, true},
                                         RelationCase{kInfinity, 1000, true, true, false, false},
                                         RelationCase{-kInfinity, 1000, false, false, true, true}));

// No folding or trimming: half-width against full-width brackets, a trailing blank, and Ａ against
// A all differ.
TEST(TextEqualsTest, ComparesBytesExactly) {
    EXPECT_TRUE(textEquals("", ""));
    EXPECT_TRUE(textEquals("平口袋(打孔无手提无侧面）", "平口袋(打孔无手提无侧面）"));
    EXPECT_FALSE(textEquals("平口袋(打孔无手提无侧面）", "平口袋（打孔无手提无侧面）"));
    EXPECT_FALSE(textEquals("围裙 ", "围裙"));
    EXPECT_FALSE(textEquals("Ａ", "A"));
}

}  // namespace
}  // namespace bagquote
