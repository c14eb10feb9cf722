// The stages of a quote run, each on its own: cutting plan, base costs, printing tiers.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/numbers/real_to_text.h"
#include "engine/prices/built_in_price_book.h"
#include "engine/quote/base_costs.h"
#include "engine/quote/cutting_plan.h"
#include "engine/quote/printing_tiers.h"
#include "form_fixture.h"

namespace bagquote {
namespace {

using testing_support::exampleOrder;
using testing_support::formWith;
using testing_support::ulpsApart;

// Runs the three cutting stages in order, with the side-print adjustment last because it rescales
// the side pieces that computeCutPieces cut. The empty-form test below shows the fixed parts these
// totals sit on: 6 on the main cut length and 3 on the side cut length.
TEST(CuttingPlanTest, CutsTheExampleOrder) {
    const PriceBook book = builtInPriceBook();
    const MemoryForm form = exampleOrder();
    QuoteFigures figures;
    computeCutPieces(form, book, figures);
    computeRolls(form, book, figures);
    applySidePrintAdjustment(form, figures);
    EXPECT_EQ(figures.sideCutWidth, 10);
    EXPECT_EQ(figures.mainCutLength, 76);
    EXPECT_EQ(figures.sideCutCount, 4000);
    EXPECT_EQ(figures.sideCutLength, 33);
    EXPECT_EQ(figures.handleRolls, 5);
    // Binding rolls stay fractional, 7.6 rather than a whole number, so this stage does not round
    // that roll count up.
    EXPECT_EQ(figures.bindingRolls, 7.6);
}

// One side-colour case: the side colours, side width and quantity as typed text, and the side
// width and piece count expected after the adjustment.
struct SidePrintCase {
    const char* sideColours;
    const char* side;
    const char* quantity;
    double sideCutWidth;
    double sideCutCount;
};

// Lets gtest name each case by its inputs in the test list and in failure messages, instead of
// printing raw bytes.
void PrintTo(const SidePrintCase& c, std::ostream* os) {
    *os << "side colours " << c.sideColours << ", side " << c.side << ", quantity " << c.quantity;
}

class SidePrintAdjustmentTest : public testing::TestWithParam<SidePrintCase> {};

// The height is fixed at 30, so the side cut length is 33 in every case, and the last check shows
// the adjustment leaves it alone.
TEST_P(SidePrintAdjustmentTest, CutsAQuarterAsManyPiecesFourTimesAsWide) {
    const PriceBook book = builtInPriceBook();
    const SidePrintCase& c = GetParam();
    const MemoryForm form = formWith({{TextField::printColorsSide, c.sideColours},
                                      {TextField::side, c.side},
                                      {TextField::quantity, c.quantity},
                                      {TextField::height, "30"}});
    QuoteFigures figures;
    computeCutPieces(form, book, figures);
    applySidePrintAdjustment(form, figures);
    EXPECT_EQ(figures.sideCutWidth, c.sideCutWidth);
    EXPECT_EQ(figures.sideCutCount, c.sideCutCount);
    EXPECT_EQ(figures.sideCutLength, 33);  // never adjusted
}

INSTANTIATE_TEST_SUITE_P(SideColours, SidePrintAdjustmentTest,
                         testing::Values(SidePrintCase{"1", "10", "2000", 40, 1000},
                                         SidePrintCase{"0", "10", "2000", 10, 4000},
                                         SidePrintCase{"-2", "10", "2000", 10, 4000},
                                         SidePrintCase{"0.00000005", "10", "2000", 10, 4000},
                                         SidePrintCase{"0.0000002", "10", "2000", 40, 1000},
                                         SidePrintCase{"1", "10", "1001", 40, 500.5},
                                         SidePrintCase{"1", "0", "2000", 0, 1000}));

// Empty text reads as zero, so only the fixed part of each figure remains: 6 on the main cut
// length, 3 on the side cut length, and no pieces or rolls.
TEST(CuttingPlanTest, CutsAnEmptyForm) {
    const PriceBook book = builtInPriceBook();
    const MemoryForm form = formWith({{TextField::quantity, ""},
                                      {TextField::width, ""},
                                      {TextField::height, ""},
                                      {TextField::side, ""}});
    QuoteFigures figures;
    computeCutPieces(form, book, figures);
    computeRolls(form, book, figures);
    EXPECT_EQ(figures.sideCutWidth, 0);
    EXPECT_EQ(figures.mainCutLength, 6);
    EXPECT_EQ(figures.sideCutCount, 0);
    EXPECT_EQ(figures.sideCutLength, 3);
    EXPECT_EQ(figures.handleRolls, 0);
    EXPECT_EQ(figures.bindingRolls, 0);
}

// Runs every base-cost stage on the example order and compares each result bit for bit. The cloth
// cost follows from the area: 3300 cm² is 0.33 m², which at 80 g/m² weighs 26.4 g, and 0.0264 kg ×
// 12 = 0.3168.
TEST(BaseCostsTest, PricesTheExampleOrderToTheLastBit) {
    const PriceBook book = builtInPriceBook();
    const MemoryForm form = exampleOrder();
    QuoteFigures figures;
    computeFabricCosts(form, book, figures);
    computeFixedCharges(book, figures);
    computeStrapAndTapeCosts(form, book, figures);
    computeWalletClothArea(form, book, figures);
    computeWidthCharge(form, book, figures);
    computeSmallRunCharges(form, book, figures);
    EXPECT_EQ(figures.clothArea, 3300);
    EXPECT_EQ(figures.areaCharge, 0.264);
    EXPECT_EQ(figures.clothCost, 0.3168);
    EXPECT_EQ(figures.chargeA, 0.01);
    EXPECT_EQ(figures.chargeB, 0.19);
    EXPECT_EQ(figures.handleCost, 0.03);
    EXPECT_EQ(figures.bindingCost, 0.042);
    // The wallet area is not a short decimal, so it is compared as text rounded to two places.
    EXPECT_EQ(realToFixedText(figures.walletClothArea, 2), "3966.67");
    EXPECT_EQ(figures.widthCharge, 0.22);
    // 2000 pieces is above the small-run cut-off, so both charges take their flat values instead
    // of being spread over the quantity.
    EXPECT_EQ(figures.smallRunChargeA, 0.03);
    EXPECT_EQ(figures.smallRunChargeB, 0.02);
}

// Every text field is set empty. computeFixedCharges takes no form, so it is not called here.
TEST(BaseCostsTest, PricesAnEmptyForm) {
    const PriceBook book = builtInPriceBook();
    MemoryForm form;
    for (const TextField field : kAllTextFields) form.setText(field, "");
    QuoteFigures figures;
    computeFabricCosts(form, book, figures);
    computeStrapAndTapeCosts(form, book, figures);
    computeWalletClothArea(form, book, figures);
    computeWidthCharge(form, book, figures);
    computeSmallRunCharges(form, book, figures);
    EXPECT_EQ(figures.clothArea, 0);
    EXPECT_EQ(figures.areaCharge, 0);
    EXPECT_EQ(figures.clothCost, 0);
    EXPECT_EQ(figures.bindingCost, 0);
    EXPECT_EQ(figures.walletClothArea, 0);
    // With nothing typed, the handle cost keeps a floor of 0.006 and the width charge falls to its
    // lowest tier.
    EXPECT_EQ(figures.handleCost, 0.006);
    EXPECT_EQ(figures.widthCharge, 0.22);
    // The small-run charges divide fixed amounts by a zero quantity, which gives infinity rather
    // than an error.
    EXPECT_TRUE(std::isinf(figures.smallRunChargeA));
    EXPECT_TRUE(std::isinf(figures.smallRunChargeB));
}

struct ThresholdCase {
    const char* text;
    double expected;
};

void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << c.text; }

class WidthChargeTest : public testing::TestWithParam<ThresholdCase> {};

// Only the width is set, so the charge can depend on nothing else in the form.
TEST_P(WidthChargeTest, ChoosesTheChargeByBagWidth) {
    const PriceBook book = builtInPriceBook();
    const MemoryForm form = formWith({{TextField::width, GetParam().text}});
    QuoteFigures figures;
    computeWidthCharge(form, book, figures);
    EXPECT_EQ(figures.widthCharge, GetParam().expected);
}

// The tiers are 0.22 up to 40, 0.3 above 40 and 0.4 from 50. Comparisons carry a small tolerance:
// 40.00000005 still counts as 40 and 49.99999995 already counts as 50, while 40.0000002 is past
// the tolerance. A negative width takes the lowest tier.
INSTANTIATE_TEST_SUITE_P(Widths, WidthChargeTest,
                         testing::Values(ThresholdCase{"40", 0.22},
                                         ThresholdCase{"40.00000005", 0.22},
                                         ThresholdCase{"40.0000002", 0.3}, ThresholdCase{"45", 0.3},
                                         ThresholdCase{"49.99999995", 0.4},
                                         ThresholdCase{"50", 0.4}, ThresholdCase{"60", 0.4},
                                         ThresholdCase{"-5", 0.22}));

struct SmallRunCase {
    const char* quantity;
    double chargeA;
    double chargeB;
};

void PrintTo(const SmallRunCase& c, std::ostream* os) { *os << c.quantity; }

class SmallRunChargeTest : public testing::TestWithParam<SmallRunCase> {};

TEST_P(SmallRunChargeTest, SpreadsFixedCostsOverSmallOrders) {
    const PriceBook book = builtInPriceBook();
    const MemoryForm form = formWith({{TextField::quantity, GetParam().quantity}});
    QuoteFigures figures;
    computeSmallRunCharges(form, book, figures);
    EXPECT_EQ(figures.smallRunChargeA, GetParam().chargeA);
    EXPECT_EQ(figures.smallRunChargeB, GetParam().chargeB);
}

// Up to 1000 pieces the charges are 30 and 100 spread over the quantity, so 500 gives 30/500 =
// 0.06 and 100/500 = 0.2. Above 1000 they are flat at 0.03 and 0.02, so 1001 gives 0.02 where 1000
// gives 0.1. 1000.00000005 is within the tolerance and is still spread, and a negative quantity
// gives negative charges.
INSTANTIATE_TEST_SUITE_P(
    Quantities, SmallRunChargeTest,
    testing::Values(SmallRunCase{"1000", 0.03, 0.1}, SmallRunCase{"1001", 0.03, 0.02},
                    SmallRunCase{"500", 0.06, 0.2},
                    SmallRunCase{"1000.00000005", 30 / 1000.00000005, 100 / 1000.00000005},
                    SmallRunCase{"-100", -0.3, -1}));

struct PrintTierCase {
    const char* quantity;
    double ratePerColour;
};

void PrintTo(const PrintTierCase& c, std::ostream* os) { *os << c.quantity; }

class PrintTierTest : public testing::TestWithParam<PrintTierCase> {};

// One front/back colour makes the cost the tier's rate itself.
TEST_P(PrintTierTest, ChargesTheTierRatePerColour) {
    const PriceBook book = builtInPriceBook();
    const MemoryForm form = formWith({{TextField::quantity, GetParam().quantity},
                                      {TextField::printColorsFB, "1"},
                                      {TextField::printColorsSide, "0"}});
    QuoteFigures figures;
    computePrintCost(form, book, figures);
    EXPECT_EQ(figures.printCost, GetParam().ratePerColour);
}

INSTANTIATE_TEST_SUITE_P(Tiers, PrintTierTest,
                         testing::Values(PrintTierCase{"999.5", 0.055}, PrintTierCase{"1000", 0.13},
                                         PrintTierCase{"1999", 0.13},
                                         PrintTierCase{"1999.99999995", 0.1},
                                         PrintTierCase{"2000", 0.1}, PrintTierCase{"3000", 0.095},
                                         PrintTierCase{"4999", 0.09}, PrintTierCase{"5000", 0.085},
                                         PrintTierCase{"6500", 0.08}, PrintTierCase{"7000", 0.075},
                                         PrintTierCase{"8999", 0.07}, PrintTierCase{"9000", 0.065},
                                         PrintTierCase{"10000", 0.06}, PrintTierCase{"14999", 0.06},
                                         PrintTierCase{"14999.99999995", 0.055},
                                         PrintTierCase{"15000", 0.055},
                                         PrintTierCase{"1000000", 0.055}));

// Below 1000 pieces, printing costs 120 per colour spread over the quantity, with front/back and
// side colours added together: 2 + 1 colours over 500 pieces give 360/500 = 0.72.
TEST(PrintTierTest, SpreadsSmallOrdersOverTheQuantity) {
    const PriceBook book = builtInPriceBook();
    const auto printCost = [&book](const char* quantity, const char* fb, const char* side) {
        const MemoryForm form = formWith({{TextField::quantity, quantity},
                                          {TextField::printColorsFB, fb},
                                          {TextField::printColorsSide, side}});
        QuoteFigures figures;
        computePrintCost(form, book, figures);
        return figures.printCost;
    };
    EXPECT_EQ(printCost("999", "2", "1"), 360.0 / 999);
    EXPECT_EQ(printCost("500", "2", "1"), 0.72);
    EXPECT_EQ(printCost("999.00000005", "1", "0"), 120 / 999.00000005);
    EXPECT_EQ(printCost("-100", "1", "0"), -1.2);
    // A zero quantity divides a nonzero total by zero and gives positive infinity; with no colours
    // as well the division is 0/0, which gives NaN.
    EXPECT_EQ(printCost("0", "1", "0"), HUGE_VAL);
    EXPECT_TRUE(std::isnan(printCost("0", "0", "0")));
    EXPECT_EQ(printCost("2500", "0", "0"), 0);
    // From 2000 on, the tier rate multiplies the colour total: 2 + 3 colours at 0.1 give 0.5.
    EXPECT_EQ(printCost("2000", "2", "3"), 0.5);
    // 1.5 × 0.095 is not exact in binary, so the product may be one unit in the last place away,
    // and its text must still read 0.1425.
    EXPECT_LE(ulpsApart(printCost("3000", "1.5", "0"), 0.1425), 1u);
    EXPECT_EQ(realToText(printCost("3000", "1.5", "0")), "0.1425");
}

}  // namespace
}  // namespace bagquote
