/*
 * Replaces the figures of a laminated bag after the style rules, so it overrides whatever they
 * set. Its areas come from the laminated sheet, which includes the side width read from the form,
 * so a style that wrote side 0 shrinks the sheet.
 */
#include "engine/quote/laminated_pricing.h"

#include "engine/form/form_numbers.h"
#include "engine/numbers/comparisons.h"
#include "engine/quote/bag_formulas.h"

namespace bagquote {

void applyLaminatedPricing(QuoteForm& form, const PriceBook& book, QuoteFigures& figures) {
    const FormNumbers in(form);
    const PriceBook::Laminated& laminated = book.laminated;
    const PriceBook::Allowances& allowances = book.allowances;
    // From noSmallRunChargeFrom bags on there is no charge; below that, the book's total is shared
    // over the bags.
    figures.laminationSmallRunCharge = isAtLeast(in.quantity(), laminated.noSmallRunChargeFrom)
                                           ? 0
                                           : laminated.laminationSmallRunTotal / in.quantity();
    // Written before the fabric cost below, which reads the cloth price through in.
    form.setText(TextField::clothPrice, laminated.clothPriceText);
    // The area charge takes a shorter sheet than the fabric and the printing.
    figures.areaCharge =
        areaCharge(laminatedSheetArea(in, allowances, allowances.laminatedAreaChargeLength), book);
    figures.clothCost =
        fabricCostPricingGrams(in, laminatedSheetArea(in, allowances, allowances.frontAndBack));
    // A price a cm² and colour for the whole order.
    figures.laminationPrintCost = laminatedSheetArea(in, allowances, allowances.frontAndBack) *
                                  in.printColorsFB() * laminated.printPricePerSquareCm /
                                  in.quantity();
    // Only clothCost, areaCharge, chargeB, laminationPrintCost, laminationCharge and
    // laminationSmallRunCharge are left to the unit-price sum; every other priced figure is
    // cleared.
    figures.widthCharge = 0;
    figures.printCost = 0;
    figures.handleCost = 0;
    figures.bindingCost = 0;
    figures.smallRunChargeA = 0;
    figures.chargeA = 0;
    figures.chargeB = laminated.chargeB;
    figures.walletStyleCharge = 0;
    figures.flatStyleCharge = 0;
    figures.laminationCharge = laminated.laminationCharge;
    figures.smallRunChargeB = 0;
}

}  // namespace bagquote
