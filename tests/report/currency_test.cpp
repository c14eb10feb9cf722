// Prices in another currency: the unit price as shown times the rate, exactly, rounded half away
// from zero to the cent; totals from that rounded price.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "report/currency_prices.h"
#include "report/exact_decimal.h"
#include "report/price_breaks.h"

namespace bagquote {
namespace {

// One row: the unit price text as shown, the rate per yuan, the quantity, and the expected
// converted price and order total.
struct ConversionCase {
    const char* unitPrice;
    double perYuan;
    std::uint64_t quantity;
    const char* converted;
    const char* total;
};

// Names a failing case by its three inputs.
void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << c.unitPrice << " × " << c.perYuan << " × " << c.quantity;
}

class ConversionTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTest, RoundsTheUnitPriceOnceAndMultipliesItExactly) {
    // Only the rate changes between cases; the code and the date are fixed.
    const PriceBook::ExchangeRate rate{"USD", GetParam().perYuan, "2024-05-06"};
    const std::string converted = convertedUnitPriceText(GetParam().unitPrice, rate);
    EXPECT_EQ(converted, GetParam().converted);
    // The total is worked from the converted text, which is already rounded. For example, 1.00 ×
    // 0.125 = 0.125 shows as 0.13, and 3 of them give 0.39, not 0.375 rounded to 0.38. Non-finite
    // texts such as 1.#INF pass through both steps unchanged.
    EXPECT_EQ(orderTotalText(converted, GetParam().quantity), GetParam().total);
}

INSTANTIATE_TEST_SUITE_P(
    ExactCases, ConversionTest,
    testing::Values(
        ConversionCase{"0.96", 0.1375, 2000, "0.13", "260.00"},  // 0.132
        ConversionCase{"1.00", 0.125, 3, "0.13", "0.39"},        // 0.125: half away from zero
        ConversionCase{"0.04", 0.125, 1, "0.01", "0.01"},        // 0.005
        ConversionCase{"0.03", 0.125, 1, "0.00", "0.00"},        // 0.00375
        ConversionCase{"-1.00", 0.125, 2, "-0.13", "-0.26"},     // away from zero below it too
        // 0.145 as a double lies below 0.145; its shortest text, the rate as set, does not.
        ConversionCase{"1.00", 0.145, 1, "0.15", "0.15"},
        ConversionCase{"2.01", 0.1, 1, "0.20", "0.20"},  // 0.201
        ConversionCase{"9.99", 7.0123, 1000000000, "70.05", "70050000000.00"},
        ConversionCase{"123456789012.30", 0.1399, 1000000000, "17271604782.82",
                       "17271604782820000000.00"},
        ConversionCase{"12.00", 1e-05, 7, "0.00", "0.00"},
        ConversionCase{"1e+013.00", 0.5, 3, "5000000000000.00", "15000000000000.00"},
        ConversionCase{"1.#INF", 0.14, 10, "1.#INF", "1.#INF"},
        ConversionCase{"-1.#IND", 0.14, 10, "-1.#IND", "-1.#IND"}));

// A lookup matches the code exactly, so "usd" finds nothing. A code the book lacks, or a book with
// no rates, gives nullptr.
TEST(CurrencyTest, OnlyACurrencyOfTheBookIsFound) {
    PriceBook book{};
    book.exchangeRates = {{"USD", 0.1375, "2024-05-06"}, {"EUR", 0.1285, "2024-05-05"}};
    ASSERT_NE(findExchangeRate(book, "EUR"), nullptr);
    // The matching entry is returned with its own date, so EUR gives the EUR date and not the one
    // set for USD.
    EXPECT_EQ(findExchangeRate(book, "EUR")->date, "2024-05-05");
    EXPECT_EQ(findExchangeRate(book, "usd"), nullptr);
    EXPECT_EQ(findExchangeRate(book, "GBP"), nullptr);
    EXPECT_EQ(findExchangeRate(PriceBook{}, "USD"), nullptr);
}

// The comparison is strict and by numeric value, so equal amounts are not below each other. It
// orders negative amounts correctly and treats -0.01 as below 0.00.
TEST(CurrencyTest, AmountsCompareByValue) {
    EXPECT_TRUE(amountIsBelow("990.99", "1070.00"));
    EXPECT_FALSE(amountIsBelow("1070.00", "990.99"));
    EXPECT_FALSE(amountIsBelow("1070.00", "1070.00"));
    EXPECT_TRUE(amountIsBelow("-2.00", "-1.50"));
    EXPECT_TRUE(amountIsBelow("-0.01", "0.00"));
    EXPECT_FALSE(amountIsBelow("0.00", "0.00"));
    // A non-finite text on either side makes the comparison false.
    EXPECT_FALSE(amountIsBelow("1.#INF", "2.00"));
    EXPECT_FALSE(amountIsBelow("2.00", "-1.#IND"));
}

}  // namespace
}  // namespace bagquote
