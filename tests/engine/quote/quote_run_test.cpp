// Whole quote runs: the total, the invoice surcharge, laminated pricing and the field texts a run
// leaves behind for the next one.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/numbers/real_to_text.h"
#include "engine/prices/built_in_price_book.h"
#include "engine/quote/quote_run.h"
#include "form_fixture.h"

namespace bagquote {
namespace {

using testing_support::exampleOrder;
using testing_support::formWith;
using testing_support::ulpsApart;

// Five colours front and back on laminated fabric. Plain fabric must be cleared here because, when
// both are checked, plain wins (see PlainFabricWinsOverTheLaminatedState).
MemoryForm laminatedOrder(const char* quantity, std::string_view style = kStyleHandlesWithSides) {
    MemoryForm form =
        formWith({{TextField::quantity, quantity}, {TextField::printColorsFB, "5"}}, style);
    form.setChecked(Choice::plainFabric, false);
    form.setChecked(Choice::laminated, true);
    return form;
}

TEST(QuoteRunTest, PricesTheExampleOrder) {
    const PriceBook book = builtInPriceBook();
    MemoryForm form = exampleOrder();
    const QuoteFigures figures = computeQuote(form, book);
    // Allows one double of rounding in the sum. The text check below still requires "0.9588" as
    // the shortest text.
    EXPECT_LE(ulpsApart(figures.unitPrice, 0.9588), 1u);
    EXPECT_EQ(realToText(figures.unitPrice), "0.9588");
    // Without the invoice choice the rate is 0. The total still adds sum × 0, which is why a
    // non-finite sum turns into NaN below.
    EXPECT_EQ(figures.invoiceRate, 0);
    // The shown price is rounded to two places: 0.9588 gives "0.96".
    EXPECT_EQ(figures.unitPriceText, "0.96");
}

// The surcharge is computed as sum + sum × rate, not sum × (1 + rate). The two can differ in the
// last bit, so exact equality pins this order.
TEST(QuoteRunTest, AddsTheInvoiceSurchargeAsASumOfTwoDoubles) {
    const PriceBook book = builtInPriceBook();
    MemoryForm form = exampleOrder();
    form.setChecked(Choice::invoice, true);
    const QuoteFigures figures = computeQuote(form, book);
    MemoryForm plain = exampleOrder();
    const double sum = computeQuote(plain, book).unitPrice;
    EXPECT_EQ(figures.invoiceRate, 0.07);
    EXPECT_EQ(figures.unitPrice, sum + sum * 0.07);
    // 0.9588 + 0.9588 × 0.07 = 0.9588 + 0.067116 = 1.025916, shown rounded as "1.03".
    EXPECT_EQ(realToText(figures.unitPrice), "1.025916");
    EXPECT_EQ(figures.unitPriceText, "1.03");
}

TEST(QuoteRunTest, PricesTheWindowsInitialForm) {
    const PriceBook book = builtInPriceBook();
    MemoryForm form;
    const QuoteFigures figures = computeQuote(form, book);
    // The sum of the stage costs that kStartPrice lists in the book-quote tests.
    EXPECT_EQ(figures.unitPrice, 0.960528);
    EXPECT_EQ(figures.unitPriceText, "0.96");
    EXPECT_EQ(figures.mainCutLength, 94);
    EXPECT_EQ(figures.bindingRolls, 9.4);
}

TEST(QuoteRunTest, ZeroQuantityGivesANonFinitePrice) {
    const PriceBook book = builtInPriceBook();
    MemoryForm form = formWith({{TextField::quantity, "0"}});
    // One of the charges spread over the bags divides by 0, giving infinity. Then infinity +
    // infinity × 0 is NaN.
    EXPECT_TRUE(std::isnan(computeQuote(form, book).unitPrice));  // infinity × a rate of 0
    // NaN is shown in this "-1.#IND" form, infinity in the "1.#INF" form.
    EXPECT_EQ(computeQuote(form, book).unitPriceText, "-1.#IND");
    form.setChecked(Choice::invoice, true);
    // With a rate of 0.07, infinity + infinity × 0.07 stays infinity.
    EXPECT_EQ(computeQuote(form, book).unitPrice, HUGE_VAL);
    EXPECT_EQ(computeQuote(form, book).unitPriceText, "1.#INF");
}

TEST(QuoteRunTest, NegativeZeroQuantityDividesToMinusInfinity) {
    const PriceBook book = builtInPriceBook();
    MemoryForm form = formWith({{TextField::quantity, "-0"}});
    form.setChecked(Choice::invoice, true);
    // Dividing by negative zero keeps the sign: the charge becomes minus infinity rather than
    // plus.
    EXPECT_EQ(computeQuote(form, book).smallRunChargeB, -HUGE_VAL);
}

TEST(QuoteRunTest, ClearedFormIsNotANumberWithOrWithoutInvoice) {
    const PriceBook book = builtInPriceBook();
    MemoryForm form;
    // Empty texts are read as 0, so the colours, the sizes and the quantity all become 0.
    for (const TextField field : {TextField::quantity, TextField::width, TextField::height,
                                  TextField::side, TextField::printColorsFB}) {
        form.setText(field, "");
    }
    EXPECT_EQ(computeQuote(form, book).unitPriceText,
              "-1.#IND");  // printing is 0 colours / 0 pieces
    form.setChecked(Choice::invoice, true);
    // NaN stays NaN through the surcharge, so the invoice choice changes nothing.
    EXPECT_EQ(computeQuote(form, book).unitPriceText, "-1.#IND");
}

TEST(QuoteRunTest, NeitherFabricChosenPricesAsPlain) {
    const PriceBook book = builtInPriceBook();
    MemoryForm plain = exampleOrder();
    MemoryForm neither = exampleOrder();
    neither.setChecked(Choice::plainFabric, false);
    // With no fabric checked the run takes the plain branch and keeps the form's own cloth price
    // of 12.
    EXPECT_EQ(computeQuote(neither, book).unitPrice, computeQuote(plain, book).unitPrice);
    EXPECT_EQ(neither.text(TextField::clothPrice), "12");
}

TEST(QuoteRunTest, PlainFabricWinsOverTheLaminatedState) {
    const PriceBook book = builtInPriceBook();
    MemoryForm both = exampleOrder();
    both.setChecked(Choice::laminated, true);
    MemoryForm plain = exampleOrder();
    // The plain choice is tested first. A laminated check beside it changes neither the price nor
    // the cloth price text.
    EXPECT_EQ(computeQuote(both, book).unitPrice, computeQuote(plain, book).unitPrice);
    EXPECT_EQ(both.text(TextField::clothPrice), "12");
}

// A style that writes side = "0" does so after the cut lines exist; the next run reads the "0".
TEST(QuoteRunTest, WrittenSideWidthReachesOnlyTheNextRun) {
    const PriceBook book = builtInPriceBook();
    MemoryForm form = exampleOrder(kStyleHandlesNoSides);
    const QuoteFigures first = computeQuote(form, book);
    // The first run still cuts with the typed side of 10 cm, because the style's "0" is written
    // only afterwards.
    EXPECT_EQ(first.sideCutWidth, 10);
    EXPECT_EQ(first.mainCutLength, 76);
    EXPECT_EQ(form.text(TextField::side), "0");
    const QuoteFigures second = computeQuote(form, book);
    EXPECT_EQ(second.sideCutWidth, 0);
    // The side width now reads 0, and the main cut shortens by 10 cm, from 76 to 66.
    EXPECT_EQ(second.mainCutLength, 66);
}

TEST(QuoteRunTest, FlourBagTwiceReadsItsOwnWritesFromTheStart) {
    const PriceBook book = builtInPriceBook();
    MemoryForm form = exampleOrder(kStyleFlour);
    form.setText(TextField::quantity, "800");
    form.setText(TextField::printColorsFB, "2");
    computeQuote(form, book);
    // The flour style wrote 4 colours in place of the typed 2.
    EXPECT_EQ(form.text(TextField::printColorsFB), "4");
    MemoryForm expected = exampleOrder(kStyleFlour);
    expected.setText(TextField::quantity, "800");
    expected.setText(TextField::printColorsFB, "4");
    expected.setText(TextField::side, "0");
    const QuoteFigures second = computeQuote(form, book);
    // The second run prices exactly like a fresh form holding the values the first run wrote, so
    // it reads the fields anew and carries no state over.
    EXPECT_EQ(second.unitPrice, computeQuote(expected, book).unitPrice);
    EXPECT_EQ(second.sideCutWidth, 0);
}

TEST(LaminatedQuoteTest, PricesTheLaminatedSheet) {
    const PriceBook book = builtInPriceBook();
    MemoryForm form = laminatedOrder("10000");
    const QuoteFigures f = computeQuote(form, book);
    // The laminated run writes the book's laminated cloth price text into the form.
    EXPECT_EQ(form.text(TextField::clothPrice), "11.1");
    EXPECT_LE(ulpsApart(f.areaCharge, 0.33488), 1u);
    // 0.4324 m² × 0.08 kg/m² × 11.1 yuan/kg = 0.3839712.
    EXPECT_LE(ulpsApart(f.clothCost, 0.3839712), 1u);
    EXPECT_EQ(f.laminationPrintCost, 0.2162);
    EXPECT_EQ(f.laminationSmallRunCharge, 0);
    EXPECT_EQ(f.chargeB, 0.02);
    EXPECT_EQ(f.laminationCharge, 0.5);
    // Every stage of plain-fabric pricing is 0 on the laminated path.
    for (const double zero :
         {f.widthCharge, f.printCost, f.handleCost, f.bindingCost, f.smallRunChargeA,
          f.smallRunChargeB, f.chargeA, f.walletStyleCharge, f.flatStyleCharge}) {
        EXPECT_EQ(zero, 0);
    }
    // 0.33488 + 0.3839712 + 0.2162 + 0.02 + 0.5 = 1.4550512.
    EXPECT_EQ(realToText(f.unitPrice), "1.4550512");
    EXPECT_EQ(f.unitPriceText, "1.46");
}

TEST(LaminatedQuoteTest, ChargesSmallRunsBelow10000) {
    const PriceBook book = builtInPriceBook();
    MemoryForm form = laminatedOrder("5000");
    const QuoteFigures f = computeQuote(form, book);
    // At 5000 bags the print cost doubles from 0.2162 to 0.4324.
    EXPECT_EQ(f.laminationPrintCost, 0.4324);
    // The small-run charge is 500 / 5000 = 0.1, so the total is 1.4550512 + 0.2162 + 0.1 =
    // 1.7712512.
    EXPECT_EQ(f.laminationSmallRunCharge, 0.1);
    EXPECT_EQ(realToText(f.unitPrice), "1.7712512");
    MemoryForm nearly = laminatedOrder("9999.99999995");
    // A quantity a hair below 10000 prices as a full run, with no small-run charge.
    EXPECT_EQ(computeQuote(nearly, book).laminationSmallRunCharge, 0);
    MemoryForm below = laminatedOrder("9999");
    // The charge is 500 spread over the bags: 500 / 9999 here.
    EXPECT_EQ(computeQuote(below, book).laminationSmallRunCharge, 500 / 9999.0);
}

TEST(LaminatedQuoteTest, KeepsTheCuttingPlanOfPlainFabric) {
    const PriceBook book = builtInPriceBook();
    MemoryForm laminated = laminatedOrder("5000");
    MemoryForm plain = formWith({{TextField::quantity, "5000"}, {TextField::printColorsFB, "5"}});
    const QuoteFigures a = computeQuote(laminated, book);
    const QuoteFigures b = computeQuote(plain, book);
    // Pointers to members let one loop compare each cutting figure of the two runs.
    for (double QuoteFigures::*cut :
         {&QuoteFigures::sideCutWidth, &QuoteFigures::mainCutLength, &QuoteFigures::sideCutCount,
          &QuoteFigures::sideCutLength, &QuoteFigures::handleRolls, &QuoteFigures::bindingRolls}) {
        EXPECT_EQ(a.*cut, b.*cut);
    }
}

// The style reaches a laminated price only through the fields its rule wrote.
TEST(LaminatedQuoteTest, StylesDifferOnlyByTheFieldsTheyWrite) {
    const PriceBook book = builtInPriceBook();
    const auto price = [&book](std::string_view style) {
        MemoryForm form = laminatedOrder("5000", style);
        return computeQuote(form, book).unitPrice;
    };
    // Each style is priced on a fresh form, so no run sees another style's writes.
    const double withSides = price(kStyleHandlesWithSides);
    for (const std::string_view style : {kStylePunchedWithSides, kStyleFlat, kStyleFoldingWallet,
                                         std::string_view("no such style")}) {
        EXPECT_EQ(price(style), withSides) << style;
    }
    // The no-sides style and the apron price alike, and cheaper than with sides.
    EXPECT_EQ(price(kStyleHandlesNoSides), price(kStyleApron));
    EXPECT_LT(price(kStyleHandlesNoSides), withSides);

    MemoryForm flour = laminatedOrder("5000", kStyleFlour);
    MemoryForm noSidesFourColours = laminatedOrder("5000", kStyleHandlesNoSides);
    noSidesFourColours.setText(TextField::printColorsFB, "4");
    // The flour bag prices exactly like the no-sides style with four colours front and back.
    EXPECT_EQ(computeQuote(flour, book).unitPrice,
              computeQuote(noSidesFourColours, book).unitPrice);
}

TEST(LaminatedQuoteTest, LeavesItsFabricPriceForLaterPlainQuotes) {
    const PriceBook book = builtInPriceBook();
    MemoryForm form = laminatedOrder("10000");
    // The laminated run leaves "11.1" in the cloth price field.
    computeQuote(form, book);
    form.setChecked(Choice::laminated, false);
    form.setChecked(Choice::plainFabric, true);
    MemoryForm atElevenTen = laminatedOrder("10000");
    atElevenTen.setChecked(Choice::laminated, false);
    atElevenTen.setChecked(Choice::plainFabric, true);
    atElevenTen.setText(TextField::clothPrice, "11.1");
    // A later plain run prices from the cloth price the laminated run left, exactly as if 11.1 had
    // been typed.
    EXPECT_EQ(computeQuote(form, book).clothCost, computeQuote(atElevenTen, book).clothCost);
    EXPECT_EQ(form.text(TextField::clothPrice), "11.1");
}

TEST(LaminatedQuoteTest, ZeroQuantityIsNotANumberWithoutColours) {
    const PriceBook book = builtInPriceBook();
    MemoryForm form = laminatedOrder("0");
    form.setText(TextField::printColorsFB, "0");
    // With no colours and no bags, the laminated sum is NaN.
    EXPECT_EQ(computeQuote(form, book).unitPriceText, "-1.#IND");
    form.setText(TextField::printColorsFB, "5");
    form.setChecked(Choice::invoice, true);
    // With five colours and the invoice choice, the sum is infinity and stays infinity through the
    // surcharge.
    EXPECT_EQ(computeQuote(form, book).unitPriceText, "1.#INF");
}

}  // namespace
}  // namespace bagquote
