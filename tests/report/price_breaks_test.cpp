// Order totals at a price as shown, exact to the cent, and price breaks quoted on copies.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>

#include "engine/form/memory_form.h"
#include "engine/prices/built_in_price_book.h"
#include "report/price_breaks.h"

namespace bagquote {
namespace {

struct TotalCase {
    const char* unitPriceText;
    std::uint64_t quantity;
    const char* total;
};

void PrintTo(const TotalCase& c, std::ostream* os) {
    *os << c.unitPriceText << " × " << c.quantity;
}

class OrderTotalTest : public testing::TestWithParam<TotalCase> {};

TEST_P(OrderTotalTest, MultipliesThePriceAsShownExactly) {
    EXPECT_EQ(orderTotalText(GetParam().unitPriceText, GetParam().quantity), GetParam().total);
}

INSTANTIATE_TEST_SUITE_P(
    Totals, OrderTotalTest,
    testing::Values(TotalCase{"0.96", 5000, "4800.00"}, TotalCase{"1.20", 3, "3.60"},
                    TotalCase{"0.07", 1, "0.07"}, TotalCase{"0.00", 7, "0.00"},
                    TotalCase{"-0.50", 3, "-1.50"}, TotalCase{"9.99", 1000000000, "9990000000.00"},
                    TotalCase{"123456789012.30", 1000000000, "123456789012300000000.00"},
                    TotalCase{"1e+013.00", 3, "30000000000000.00"},
                    TotalCase{"1.5e+013", 2, "30000000000000.00"},
                    TotalCase{"1.234567890123e+020", 1, "123456789012300000000.00"},
                    TotalCase{"1.#INF", 10, "1.#INF"}, TotalCase{"-1.#IND", 10, "-1.#IND"}));

// Each quantity is quoted on its own copy, at its own price; the totals are the prices as
// shown times the quantities, worked out by hand.
TEST(PriceBreakCoreTest, QuotesCopiesAndLeavesTheFormAsItWas) {
    const PriceBook book = builtInPriceBook();
    MemoryForm form;
    form.setStyleText(kStyleFlour);
    form.setText(TextField::side, "12");
    const std::array<std::uint64_t, 2> quantities{3000, 6000};
    const std::vector<PriceBreak> breaks = quotePriceBreaks(form, book, quantities);
    ASSERT_EQ(breaks.size(), 2u);
    EXPECT_EQ(breaks[0].quantity, 3000u);
    EXPECT_EQ(breaks[0].quote.unitPriceText(), "0.65");
    EXPECT_EQ(breaks[0].orderTotalText, "1950.00");
    EXPECT_EQ(breaks[1].quantity, 6000u);
    EXPECT_EQ(breaks[1].quote.form.text(TextField::quantity), "6000");
    EXPECT_EQ(breaks[1].quote.form.text(TextField::side), "0");  // the flour bag's correction
    EXPECT_EQ(breaks[1].quote.form.text(TextField::printColorsFB), "4");
    EXPECT_EQ(breaks[1].quote.unitPriceText(), "0.50");
    EXPECT_EQ(breaks[1].orderTotalText, "3000.00");
    EXPECT_EQ(form.text(TextField::side), "12");
    EXPECT_EQ(form.text(TextField::quantity), "2000");
}

}  // namespace
}  // namespace bagquote
