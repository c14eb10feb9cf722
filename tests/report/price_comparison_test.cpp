// What a new price book does to quotes: the sample orders, each order's change as the prices
// show it, the spread of each style, the largest changes first and the warnings.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/form/bag_styles.h"
#include "engine/prices/built_in_price_book.h"
#include "report/price_comparison.h"
#include "report/price_comparison_text.h"
#include "report/sample_orders.h"

namespace bagquote {
namespace {

// Sets only the style, quantity and width; every other field keeps the form's default, and `line`
// stays at its default of 0.
SampleOrder orderOf(std::string_view style, const char* quantity, const char* width = "30") {
    SampleOrder order;
    order.form.setStyleText(style);
    order.form.setText(TextField::quantity, quantity);
    order.form.setText(TextField::width, width);
    return order;
}

// The built-in book with chargeB up by 0.10: the start quote goes from 0.96 to 1.06 a bag.
PriceBook dearerChargeB() {
    // Only this one charge differs from the built-in book, so any change a comparison finds comes
    // from `chargeB` alone.
    PriceBook book = builtInPriceBook();
    book.fixedCharges.chargeB += 0.1;
    return book;
}

// Checks that the standard samples name each style, use six quantities, are half laminated and
// half invoiced, and that no two share a label.
TEST(SampleOrdersTest, CoverEveryStyleQuantityFabricAndInvoiceOnce) {
    const std::vector<SampleOrder> orders = standardSampleOrders();
    std::set<std::string> labels;
    std::set<std::string> styles;
    std::set<std::string> quantities;
    int laminated = 0;
    int invoiced = 0;
    for (const SampleOrder& order : orders) {
        // The sets drop duplicates, so two samples with the same label leave `labels` smaller than
        // `orders`, which the first check after the loop catches.
        labels.insert(sampleOrderLabel(order));
        styles.insert(order.form.styleText());
        quantities.insert(order.form.text(TextField::quantity));
        laminated += order.form.isChecked(Choice::laminated) ? 1 : 0;
        invoiced += order.form.isChecked(Choice::invoice) ? 1 : 0;
        // No standard sample carries a line number; a line only appears in the text when one is
        // set by hand.
        EXPECT_EQ(order.line, 0U);
    }
    EXPECT_EQ(labels.size(), orders.size()) << "two samples alike";
    EXPECT_EQ(styles.size(), kBagStylesInListOrder.size());
    EXPECT_EQ(quantities, (std::set<std::string>{"500", "1000", "3000", "5000", "10000", "20000"}));
    // Doubling the count checks for exactly half, so an odd number of samples could never pass.
    EXPECT_EQ(laminated * 2, static_cast<int>(orders.size()));
    EXPECT_EQ(invoiced * 2, static_cast<int>(orders.size()));
    // Indices 2, 5 and the last pin the order of the list as well as its content.
    EXPECT_EQ(sampleOrderLabel(orders[2]), "普通带手提带侧面 30×40×8cm 1+0色 500个 覆膜");
    EXPECT_EQ(sampleOrderLabel(orders[5]), "普通带手提带侧面 30×40×8cm 1+0色 1000个 普通布料 发票");
    EXPECT_EQ(sampleOrderLabel(orders.back()), "围裙 60×70×12cm 4+2色 20000个 覆膜 发票");
}

// Comparing a book with itself must give no change, no warning and a zero spread in every style.
TEST(PriceComparisonTest, ABookAgainstItselfChangesNothing) {
    const std::vector<SampleOrder> orders = standardSampleOrders();
    const PriceBook book = builtInPriceBook();
    // `comparison.orders` holds one entry per sample, in the samples' order, so its indices are
    // sample indices.
    const PriceComparison comparison = comparePrices(orders, book, book);
    EXPECT_EQ(comparison.orders.size(), orders.size());
    EXPECT_EQ(comparison.changed(), 0U);
    EXPECT_TRUE(comparison.warnings.empty());
    // The loop below looks at each style entry, so first make sure there is one for every style.
    ASSERT_EQ(comparison.styles.size(), kBagStylesInListOrder.size());
    for (const StyleChanges& style : comparison.styles) {
        EXPECT_EQ(style.yuan.lowest, 0);
        EXPECT_EQ(style.yuan.highest, 0);
        EXPECT_EQ(style.percent.median, 0);
    }
}

// An order's change is worked out from the two printed unit prices, not from the unrounded ones.
TEST(PriceComparisonTest, AnOrdersChangeIsThatOfItsPricesAsShown) {
    const std::vector<SampleOrder> orders{orderOf(kStyleHandlesWithSides, "2000")};
    const PriceComparison comparison = comparePrices(orders, builtInPriceBook(), dearerChargeB());
    ASSERT_EQ(comparison.orders.size(), 1U);
    const OrderChange& change = comparison.orders[0];
    EXPECT_EQ(change.oldUnitPriceText, "0.96");
    EXPECT_EQ(change.newUnitPriceText, "1.06");
    // `EXPECT_EQ` compares doubles exactly, so the change must be exactly the double 0.1 that 1.06
    // − 0.96 rounds to.
    EXPECT_EQ(change.change, 0.1);
    EXPECT_EQ(change.changePercent, 10.42);  // 0.10 of 0.96
    // The sign is written on both figures and the percent always has two decimals: -4.5 shows as
    // -4.50.
    EXPECT_EQ(changeText(change.change, change.changePercent), "+0.10 (+10.42 %)");
    EXPECT_EQ(changeText(-0.05, -4.5), "-0.05 (-4.50 %)");
}

TEST(PriceComparisonTest, LargestChangesComeFirstThenTheLargerShare) {
    // chargeB reaches every plain bag alike but the flat bag, which sets its own: the same 0.10
    // is a larger share of the narrower, cheaper bag.
    const std::vector<SampleOrder> orders{orderOf(kStyleHandlesWithSides, "2000", "45"),
                                          orderOf(kStyleFlat, "2000"),
                                          orderOf(kStyleHandlesWithSides, "2000", "30")};
    // The handles bags both rise by 0.10. That is a larger share of the cheaper 30 cm bag than of
    // the 45 cm bag. The flat bag does not change.
    const PriceComparison comparison = comparePrices(orders, builtInPriceBook(), dearerChargeB());
    // The 0.10 tie is broken by share, so index 2 comes before 0; the unchanged index 1 is not
    // listed at all.
    EXPECT_EQ(comparison.largest, (std::vector<std::size_t>{2, 0}));
    EXPECT_EQ(comparison.orders[1].change, 0);
}

TEST(PriceComparisonTest, EachStyleHasItsLowestMedianAndHighest) {
    PriceBook book = builtInPriceBook();
    book.printTiers[1].rate += 0.05;  // 2000 to 3000 bags
    book.printTiers[2].rate += 0.10;  // 3000 to 4000 bags
    // One colour front and back, none on the sides: the rate once a bag.
    const std::vector<SampleOrder> orders{
        orderOf(kStyleHandlesWithSides, "2000"), orderOf(kStyleHandlesWithSides, "3000"),
        orderOf(kStyleHandlesWithSides, "5000"), orderOf(kStyleHandlesWithSides, "2500"),
        orderOf(kStyleApron, "3000")};
    // Old book: built-in; new book: the raised tiers. The handles bags at 2000, 3000, 5000 and
    // 2500 change by 0.05, 0.10, 0 and 0.05, and the apron at 3000 by 0.10.
    const PriceComparison comparison = comparePrices(orders, builtInPriceBook(), book);
    // One entry per style among the orders; the unchanged 5000-bag order still counts in
    // `handles.orders`.
    ASSERT_EQ(comparison.styles.size(), 2U);
    const StyleChanges& handles = comparison.styles[0];
    EXPECT_EQ(handles.style, kStyleHandlesWithSides);
    EXPECT_EQ(handles.orders, 4U);
    EXPECT_EQ(handles.yuan.lowest, 0);
    EXPECT_EQ(handles.yuan.median, 0.05);  // of 0, 0.05, 0.05 and 0.10
    EXPECT_EQ(handles.yuan.highest, 0.1);
    EXPECT_EQ(comparison.styles[1].style, kStyleApron);
    EXPECT_EQ(comparison.styles[1].yuan.median, 0.1);
}

TEST(PriceComparisonTest, WarnsOfALargeMoveAboveTheShareGiven) {
    const std::vector<SampleOrder> orders{orderOf(kStyleHandlesWithSides, "2000")};
    // The fourth argument is a percent threshold: a +10.42 % move exceeds 10, so there is one
    // `largeChange` warning, and at 10.5 there is none.
    const PriceComparison warned = comparePrices(orders, builtInPriceBook(), dearerChargeB(), 10);
    ASSERT_EQ(warned.warnings.size(), 1U);
    EXPECT_EQ(warned.warnings[0].kind, ComparisonWarning::Kind::largeChange);
    EXPECT_EQ(warned.warnings[0].text, "the price moves by +10.42 %, more than 10 %");
    EXPECT_TRUE(comparePrices(orders, builtInPriceBook(), dearerChargeB(), 10.5).warnings.empty());
}

TEST(PriceComparisonTest, WarnsWhereALargerOrderNowCostsLessAndOnlyThen) {
    // Small orders share a total up to 1500 bags now: 1501 bags cost less than 1500.
    PriceBook book = builtInPriceBook();
    // Raising `upTo` to 1500 keeps 1500 bags under the small-run charge while 1501 escapes it:
    // totals of 1545.00 against 1485.99.
    book.smallRunCharges.upTo = 1500;
    const std::vector<SampleOrder> orders{orderOf(kStyleHandlesWithSides, "1500"),
                                          orderOf(kStyleHandlesWithSides, "1000")};
    // A 100 % threshold keeps out any large-change warning, so only the price-break warning can
    // appear.
    const PriceComparison comparison = comparePrices(orders, builtInPriceBook(), book, 100);
    ASSERT_EQ(comparison.warnings.size(), 1U);
    // Only the 1500-bag order is warned of; the 1000-bag one draws no warning.
    EXPECT_EQ(comparison.warnings[0].order, 0U);
    EXPECT_EQ(comparison.warnings[0].kind, ComparisonWarning::Kind::largerOrderCheaper);
    EXPECT_EQ(comparison.warnings[0].text,
              "an order of 1501 bags now costs less in all: 1485.99 yuan, against 1545.00 yuan "
              "for this one");
}

TEST(PriceComparisonTest, AnOrderWithoutAPriceIsLeftOutAndNamed) {
    // A quantity of "0" makes both unit prices non-finite; the text below shows them as -1.#IND.
    std::vector<SampleOrder> orders{orderOf(kStyleHandlesWithSides, "0"),
                                    orderOf(kStyleHandlesWithSides, "2000")};
    // Given a line, the order is named by that line in the text.
    orders[0].line = 7;
    const PriceComparison comparison = comparePrices(orders, builtInPriceBook(), dearerChargeB());
    // The uncomparable order is left out of `largest` and out of its style's count.
    EXPECT_FALSE(comparison.orders[0].comparable);
    EXPECT_EQ(comparison.largest, (std::vector<std::size_t>{1}));
    EXPECT_EQ(comparison.styles[0].orders, 1U);
    const std::string text = priceComparisonText(comparison, orders);
    // The text gives the reason, both prices as printed, the order's line and its label.
    EXPECT_NE(text.find("Not compared, a price is not a number (-1.#IND, -1.#IND): line 7: "
                        "普通带手提带侧面 30×40×8cm 1+0色 0个 普通布料"),
              std::string::npos)
        << text;
}

TEST(PriceComparisonTest, TheTextSaysHowManyChangedAndShowsTheLargest) {
    const std::vector<SampleOrder> orders = standardSampleOrders();
    const PriceComparison comparison = comparePrices(orders, builtInPriceBook(), dearerChargeB());
    // The third argument caps how many of the largest changes are listed: 3 here.
    const std::string text = priceComparisonText(comparison, orders, 3);
    // A find result of 0 means the summary is the very first line of the text.
    EXPECT_EQ(text.find(std::to_string(orders.size()) + " orders compared, " +
                        std::to_string(comparison.changed()) + " with a new unit price.\n"),
              0U)
        << text;
    EXPECT_NE(text.find("The largest changes (3 of " + std::to_string(comparison.changed())),
              std::string::npos);
    // Each style's line ends in its name, after its spread.
    EXPECT_NE(text.find("+0.11 (+11.22 %)  普通带手提带侧面\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace bagquote
