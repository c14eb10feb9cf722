// A larger order that costs less: found at the limits of the book it is handed.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "engine/form/memory_form.h"
#include "engine/prices/built_in_price_book.h"
#include "report/cheaper_order.h"

namespace bagquote {
namespace {

// One table row: the form's style, fabric and quantity text, and the cheaper order expected for
// it, or none. The label is only printed to name the case.
struct CheaperCase {
    const char* limit;  // the book's limit the larger order reaches
    std::string_view style;
    bool laminated;
    const char* quantity;
    std::optional<CheaperOrder> cheaper;
};

// Names a failing case by its label and quantity in the gtest output.
void PrintTo(const CheaperCase& c, std::ostream* os) { *os << c.limit << " at " << c.quantity; }

MemoryForm formOf(const CheaperCase& c) {
    MemoryForm form;
    form.setStyleText(c.style);
    // Plain fabric and lamination are set opposite to each other, so exactly one of the two is
    // checked.
    form.setChecked(Choice::plainFabric, !c.laminated);
    form.setChecked(Choice::laminated, c.laminated);
    form.setText(TextField::quantity, c.quantity);
    return form;
}

class BuiltInLimitTest : public testing::TestWithParam<CheaperCase> {};

TEST_P(BuiltInLimitTest, FindsTheSmallestLargerOrderThatCostsLess) {
    // Comparing optionals checks both the larger quantity and its total text, and a case with no
    // cheaper order must give nullopt.
    EXPECT_EQ(findCheaperOrder(formOf(GetParam()), builtInPriceBook()), GetParam().cheaper);
}

// Totals from bagquote-cli --breaks at both quantities: 1000 bags cost 1070.00, 1001 bags
// 990.99; a flat bag of 4999 pieces 3249.35, of 5000 pieces 2500.00.
INSTANTIATE_TEST_SUITE_P(
    Limits, BuiltInLimitTest,
    testing::Values(
        CheaperCase{"printing.smallOrderUpTo", kStyleFlat, false, "999",
                    CheaperOrder{1000, "730.00"}},
        CheaperCase{"smallRunCharges.upTo", kStyleHandlesWithSides, false, "1000",
                    CheaperOrder{1001, "990.99"}},
        CheaperCase{"smallRunCharges.upTo, flat", kStyleFlat, false, "1000",
                    CheaperOrder{1001, "650.65"}},
        CheaperCase{"printTiers[1].from", kStyleHandlesWithSides, false, "1999",
                    CheaperOrder{2000, "1920.00"}},
        CheaperCase{"printTiers[2].from, laminated", kStyleFlour, true, "2999",
                    CheaperOrder{3000, "4980.00"}},
        CheaperCase{"printTiers[3].from", kStyleHandlesWithSides, false, "3999",
                    CheaperOrder{4000, "3800.00"}},
        CheaperCase{"printTiers[5].from", kStyleHandlesWithSides, false, "5999",
                    CheaperOrder{6000, "5640.00"}},
        CheaperCase{"printTiers[7].from", kStyleHandlesWithSides, false, "7999",
                    CheaperOrder{8000, "7440.00"}},
        CheaperCase{"printTiers[9].from", kStyleHandlesWithSides, false, "9999",
                    CheaperOrder{10000, "9200.00"}},
        CheaperCase{"flatBag.largeRunFrom", kStyleFlat, false, "4999",
                    CheaperOrder{5000, "2500.00"}},
        CheaperCase{"flatBag.largeRunFrom, from further below", kStyleFlat, false, "3999",
                    CheaperOrder{5000, "2500.00"}},
        CheaperCase{"flourBag.largeRunFrom", kStyleFlour, false, "4999",
                    CheaperOrder{5000, "2500.00"}},
        CheaperCase{"laminated.noSmallRunChargeFrom", kStyleHandlesWithSides, true, "9999",
                    CheaperOrder{10000, "12800.00"}},
        CheaperCase{"none past the limit", kStyleHandlesWithSides, false, "1001", std::nullopt},
        CheaperCase{"none above every limit", kStyleHandlesWithSides, false, "20000", std::nullopt},
        CheaperCase{"not a whole number of bags", kStyleHandlesWithSides, false, "999.5",
                    std::nullopt},
        CheaperCase{"no quantity", kStyleHandlesWithSides, false, "", std::nullopt}));

// Raising the small-run limit to 1500 moves the cheaper order with it. At 1000 bags there is now
// none, and at 1500 the next bag, 1501, is cheaper.
TEST(CheaperOrderTest, FollowsTheLimitsOfAChangedBook) {
    PriceBook book = builtInPriceBook();
    book.smallRunCharges.upTo = 1500;
    book.flatBag.largeRunFrom = 4000.5;  // a limit between whole bags: the next whole one
    // Only the quantity is set here; the style stays the form's default until the flat style is
    // chosen below.
    MemoryForm form;
    form.setText(TextField::quantity, "1000");
    EXPECT_EQ(findCheaperOrder(form, book), std::nullopt);
    form.setText(TextField::quantity, "1500");
    EXPECT_EQ(findCheaperOrder(form, book), (CheaperOrder{1501, "1485.99"}));

    // Switching to the flat bag keeps the book's changed limits, so its large-run limit of 4000.5
    // now applies.
    form.setStyleText(kStyleFlat);
    form.setText(TextField::quantity, "3999");
    // 4000.5 is not a whole bag, so the first order at or past it is 4001 bags. From 3999 that
    // order costs 2000.50.
    EXPECT_EQ(findCheaperOrder(form, book), (CheaperOrder{4001, "2000.50"}));
    form.setText(TextField::quantity, "4999");
    // At 4999 the order is already past the moved flat-bag limit, so no larger order is cheaper.
    EXPECT_EQ(findCheaperOrder(form, book), std::nullopt);
}

TEST(CheaperOrderTest, ProbesEachLimitAtItAndJustPastIt) {
    PriceBook book = builtInPriceBook();
    // Two tiers meet at 2000.5, and the second reaches 1e300. No value near 1e300 appears in the
    // expected list.
    book.printTiers = {{1000, 2000.5, 0.1}, {2000.5, 1e300, 0.1}};
    book.laminated.noSmallRunChargeFrom = 0.25;
    // The expected list is sorted and has no repeats. The fractional limits 0.25 and 2000.5 appear
    // only as the next whole bag, 1 and 2001.
    EXPECT_EQ(priceChangeQuantities(book),
              (std::vector<std::uint64_t>{1, 999, 1000, 1001, 2001, 5000, 5001}));
}

}  // namespace
}  // namespace bagquote
