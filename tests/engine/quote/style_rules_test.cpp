// The bag-style rules: which figures each style replaces and which fields it writes.

#include <gtest/gtest.h>

#include <string>

#include "engine/numbers/real_to_text.h"
#include "engine/prices/built_in_price_book.h"
#include "engine/quote/quote_run.h"
#include "engine/quote/style_rules.h"
#include "form_fixture.h"

namespace bagquote {
namespace {

using testing_support::exampleOrder;

// Compares every member listed in kFigureTable through its pointer to member, using exact
// equality, so a NaN figure on either side makes the sets differ.
bool sameFigures(const QuoteFigures& a, const QuoteFigures& b) {
    for (const FigureEntry& entry : kFigureTable) {
        if (a.*entry.member != b.*entry.member) return false;
    }
    return true;
}

// runRules keeps before_ as the base figures and applies the style rules to a copy. The base
// figures are computed before the rules run, so they reflect the typed fields and not the fields
// the rules write.
class StyleRulesTest : public testing::Test {
protected:
    // The example order (width 40, height 30, side 10, 2000 pieces) in the given style.
    void runRules(std::string_view style) {
        form_ = exampleOrder(style);
        before_ = computeBaseFigures(form_, book);
        after_ = before_;
        applyStyleRules(form_, book, after_);
    }
    // Used for figures whose binary value is not a short decimal.
    static std::string text(double value) { return realToText(value); }

    const PriceBook book = builtInPriceBook();
    MemoryForm form_;
    QuoteFigures before_;
    QuoteFigures after_;
};

// The rule writes the side width as 0, zeroes the area and handle charges, and recomputes the
// binding from the new side: 30 × 4 × 12 / 40000 = 0.036.
TEST_F(StyleRulesTest, HandlesWithoutSidesDropsTheSideFromTapeAndFabric) {
    runRules(kStyleHandlesNoSides);
    EXPECT_EQ(form_.text(TextField::side), "0");
    EXPECT_EQ(after_.areaCharge, 0);
    EXPECT_EQ(text(after_.clothCost), "0.25344");  // (30×2+6)×40 cm² at 80 g/m², 12 yuan/kg
    EXPECT_EQ(after_.handleCost, 0);
    EXPECT_EQ(after_.bindingCost, 30 * 4 * 12 / 40000.0);  // reads the side width it wrote
    // The cut figures were made before the write and keep the typed side width.
    EXPECT_EQ(after_.sideCutWidth, 10);
    EXPECT_EQ(after_.mainCutLength, 76);
}

// The cloth cost follows the larger area: 3540 cm² gives 0.354 × 0.08 × 12 = 0.33984. The side
// width stays as typed.
TEST_F(StyleRulesTest, PunchedWithSidesCutsALongerFrontAndBack) {
    runRules(kStylePunchedWithSides);
    EXPECT_EQ(after_.clothArea, 3540);  // (30×2+12)×40 + 10×33×2
    EXPECT_EQ(text(after_.clothCost), "0.33984");
    EXPECT_EQ(after_.areaCharge, 0);
    EXPECT_EQ(after_.handleCost, 0);
    EXPECT_EQ(after_.bindingCost, 0.018);
    EXPECT_EQ(form_.text(TextField::side), "10");
}

struct FlatBagCase {
    std::string_view style;
    const char* quantity;
    double printCost;  // for 2 side colours and 3 front/back colours
    double widthCharge;
    double chargeB;
};

void PrintTo(const FlatBagCase& c, std::ostream* os) { *os << c.style << " × " << c.quantity; }

class FlatBagStyleTest : public StyleRulesTest, public testing::WithParamInterface<FlatBagCase> {};

// Sets quantity and colours before computing the base figures directly, so those figures see the
// changed fields.
TEST_P(FlatBagStyleTest, PricesBySideColoursWithRatesThatChangeAt5000) {
    const FlatBagCase& c = GetParam();
    form_ = exampleOrder(c.style);
    form_.setText(TextField::quantity, c.quantity);
    form_.setText(TextField::printColorsFB, "3");
    form_.setText(TextField::printColorsSide, "2");
    after_ = computeBaseFigures(form_, book);
    applyStyleRules(form_, book, after_);
    EXPECT_EQ(after_.printCost, c.printCost);
    EXPECT_EQ(after_.widthCharge, c.widthCharge);
    EXPECT_EQ(after_.chargeB, c.chargeB);
    EXPECT_EQ(text(after_.clothCost), "0.27648");  // (30×2+12)×40 cm²
    EXPECT_EQ(after_.flatStyleCharge, 0.12);
    for (const double zero : {after_.areaCharge, after_.handleCost, after_.bindingCost,
                              after_.chargeA, after_.smallRunChargeA, after_.walletStyleCharge}) {
        EXPECT_EQ(zero, 0);
    }
}

// 5000 and 4999.99999995 fall in the upper column, with no width charge and chargeB at 0.1; 4999
// falls in the lower column, with a width charge of 0.1 and chargeB at 0.15. The flat style's
// print cost changes between the columns, 0.6 against 0.2, while flour stays at 0.2.
INSTANTIATE_TEST_SUITE_P(QuantityColumns, FlatBagStyleTest,
                         testing::Values(FlatBagCase{kStyleFlat, "5000", 0.6, 0, 0.1},
                                         FlatBagCase{kStyleFlat, "4999.99999995", 0.6, 0, 0.1},
                                         FlatBagCase{kStyleFlat, "4999", 0.2, 0.1, 0.15},
                                         FlatBagCase{kStyleFlour, "5000", 0.2, 0, 0.1},
                                         FlatBagCase{kStyleFlour, "4999", 0.2, 0.1, 0.15}));

TEST_F(StyleRulesTest, FlatBagLeavesTheFieldsAlone) {
    runRules(kStyleFlat);
    EXPECT_EQ(form_.text(TextField::side), "10");
    EXPECT_EQ(form_.text(TextField::printColorsFB), "1");
    EXPECT_EQ(after_.printCost, 0);  // no side colours: front/back colours do not count
}

// The cut figures keep side width 10 because they were computed before the rule wrote the side as
// 0.
TEST_F(StyleRulesTest, FlourBagWritesNoSidesAndFourColours) {
    runRules(kStyleFlour);
    EXPECT_EQ(form_.text(TextField::side), "0");
    EXPECT_EQ(form_.text(TextField::printColorsFB), "4");
    EXPECT_EQ(after_.sideCutWidth, 10);
}

// The print cost before the rules is 120 × 2 / 500 = 0.48, and the rule doubles it. The width-40
// charge of 0.22 rises by half to 0.33. The cloth cost is recomputed from walletClothArea at the
// same 80 g/m² and 12 per kilogram.
TEST_F(StyleRulesTest, FoldingWalletDoublesPrintingAndScalesTheWidthCharge) {
    form_ = exampleOrder(kStyleFoldingWallet);
    form_.setText(TextField::quantity, "500");
    form_.setText(TextField::printColorsFB, "2");
    after_ = computeBaseFigures(form_, book);
    EXPECT_EQ(after_.printCost, 0.48);
    applyStyleRules(form_, book, after_);
    EXPECT_EQ(after_.printCost, 0.96);
    EXPECT_EQ(text(after_.widthCharge), "0.33");
    EXPECT_EQ(after_.walletStyleCharge, 0.15);
    EXPECT_EQ(after_.areaCharge, 0);
    EXPECT_EQ(text(after_.clothCost), text(after_.walletClothArea / 10000 * 80 / 1000 * 12));
    EXPECT_EQ(text(after_.bindingCost), "0.122");  // (120 + 20 + 40/3×30×2/3) × 12 / 40000
    EXPECT_EQ(after_.handleCost, 0.03);            // the wallet keeps its handles
    EXPECT_EQ(form_.text(TextField::side), "10");
}

TEST_F(StyleRulesTest, ApronTapesItsEdgesAndHasNoSides) {
    runRules(kStyleApron);
    EXPECT_EQ(form_.text(TextField::side), "0");
    EXPECT_EQ(after_.areaCharge, 0);
    EXPECT_EQ(after_.handleCost, 0);
    EXPECT_EQ(after_.bindingCost, 0.078);  // (80 + 60 + 120) × 12 / 40000
    EXPECT_EQ(after_.clothCost, before_.clothCost);
}

// Compares the whole figure table, so a change to any figure other than areaCharge would fail.
TEST_F(StyleRulesTest, HandlesWithSidesOnlyDropsTheAreaCharge) {
    runRules(kStyleHandlesWithSides);
    QuoteFigures expected = before_;
    expected.areaCharge = 0;
    EXPECT_TRUE(sameFigures(after_, expected));
    EXPECT_EQ(form_.text(TextField::side), "10");
}

class UnknownStyleTest : public StyleRulesTest, public testing::WithParamInterface<std::string> {};

TEST_P(UnknownStyleTest, ChangesNothing) {
    runRules(GetParam());
    EXPECT_TRUE(sameFigures(after_, before_));
    // The area charge keeps its base value, whereas each known style tested above sets it to 0.
    EXPECT_EQ(after_.areaCharge, 0.264);
    EXPECT_EQ(form_.text(TextField::side), "10");
    EXPECT_EQ(form_.text(TextField::printColorsFB), "1");
}

// The names are an empty one, one with a space before or after, one ending in a line break, and
// others that are not among the styles. Matching is exact, so none of them changes a figure or a
// field.
INSTANTIATE_TEST_SUITE_P(NearMisses, UnknownStyleTest,
                         testing::Values("", "平口袋（打孔无手提无侧面）", "围裙 ", " 围裙", "面粉",
                                         "普通带手提带侧面\r\n"));

}  // namespace
}  // namespace bagquote
