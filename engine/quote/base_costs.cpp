/*
 * Fills the base figures of an ordinary bag into a QuoteFigures record, one group of fields per
 * function, reading the form through FormNumbers and prices from the book. No two functions write
 * the same field, so their order among themselves does not matter. Later style and laminated
 * stages overwrite several of these figures, and the folding-wallet style reads walletClothArea
 * and widthCharge as they are set here.
 */
#include "engine/quote/base_costs.h"

#include "engine/form/form_numbers.h"
#include "engine/numbers/comparisons.h"
#include "engine/quote/bag_formulas.h"

namespace bagquote {

// Example with height 40, width 30, side 10 and allowances frontAndBack 4 and sidePanel 2: (80 +
// 4) × 30 = 2520 plus (10 × 42) × 2 = 840 gives 3360 cm², an area charge of 0.336 × the book's
// rate, and 0.336 × gsm grams of fabric priced by the kg.
void computeFabricCosts(const QuoteForm& form, const PriceBook& book, QuoteFigures& figures) {
    const FormNumbers in(form);
    // The front and back length here leaves out the side width, unlike the main cut length.
    figures.clothArea =
        frontAndBackArea(in, book.allowances.frontAndBack) + sidePanelsArea(in, book.allowances);
    figures.areaCharge = areaCharge(figures.clothArea, book);
    figures.clothCost = fabricCostPricingGrams(in, figures.clothArea);
}

// Copies the book's two fixed charges; no form value affects them.
void computeFixedCharges(const PriceBook& book, QuoteFigures& figures) {
    figures.chargeA = book.fixedCharges.chargeA;
    figures.chargeB = book.fixedCharges.chargeB;
}

// Each length is priced at its roll's price over the roll's length in cm: for the strap, width
// plus allowance; for the tape, four heights and two side widths.
void computeStrapAndTapeCosts(const QuoteForm& form, const PriceBook& book, QuoteFigures& figures) {
    const FormNumbers in(form);
    figures.handleCost = strapCost(in, book);
    figures.bindingCost = tapeCost(tapeLengthRoundBag(in), book.rolls);
}

void computeWalletClothArea(const QuoteForm& form, const PriceBook& book, QuoteFigures& figures) {
    const FormNumbers in(form);
    // Front and back are cut as long as the main piece, side width included.
    const double frontAndBack = mainCutLength(in, book.allowances) * in.width();
    figures.walletClothArea = (frontAndBack + sidePanelsArea(in, book.allowances)) + walletFold(in);
}

void computeWidthCharge(const QuoteForm& form, const PriceBook& book, QuoteFigures& figures) {
    const FormNumbers in(form);
    const PriceBook::WidthCharge& charge = book.widthCharge;
    // The first test that holds picks the band: up to narrowUpTo is narrow, below middleBelow is
    // middle, and any other width, middleBelow itself included, is wide.
    if (isAtMost(in.width(), charge.narrowUpTo)) {
        figures.widthCharge = charge.narrow;
    } else if (isBelow(in.width(), charge.middleBelow)) {
        figures.widthCharge = charge.middle;
    } else {
        figures.widthCharge = charge.wide;
    }
}

void computeSmallRunCharges(const QuoteForm& form, const PriceBook& book, QuoteFigures& figures) {
    const FormNumbers in(form);
    const PriceBook::SmallRunCharges& charges = book.smallRunCharges;
    // On orders larger than upTo each bag pays the per-bag rate; otherwise the order total is
    // shared, so 50 over 100 bags is 0.5 a bag.
    const auto chargeOf = [&](const PriceBook::SmallRunCharge& charge) {
        return isAbove(in.quantity(), charges.upTo) ? charge.perBagAbove
                                                    : charge.orderTotal / in.quantity();
    };
    figures.smallRunChargeA = chargeOf(charges.smallRunChargeA);
    figures.smallRunChargeB = chargeOf(charges.smallRunChargeB);
}

}  // namespace bagquote
