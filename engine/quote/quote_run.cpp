#include "engine/quote/quote_run.h"

#include "engine/form/form_defaults.h"
#include "engine/numbers/real_to_text.h"
#include "engine/quote/base_costs.h"
#include "engine/quote/cutting_plan.h"
#include "engine/quote/laminated_pricing.h"
#include "engine/quote/printing_tiers.h"
#include "engine/quote/style_rules.h"

namespace bagquote {
namespace {

// The fifteen priced figures, added from left to right in exactly this order.
double sumOfPricedFigures(const QuoteFigures& f) {
    return f.clothCost + f.printCost + f.handleCost + f.bindingCost + f.widthCharge +
           f.smallRunChargeA + f.smallRunChargeB + f.chargeA + f.chargeB + f.areaCharge +
           f.walletStyleCharge + f.laminationPrintCost + f.flatStyleCharge + f.laminationCharge +
           f.laminationSmallRunCharge;
}

}  // namespace

QuoteFigures computeBaseFigures(const QuoteForm& form, const PriceBook& book) {
    QuoteFigures figures;
    computeCutPieces(form, book, figures);
    computeFabricCosts(form, book, figures);
    computeFixedCharges(book, figures);
    computeRolls(form, book, figures);
    computeStrapAndTapeCosts(form, book, figures);
    computeWalletClothArea(form, book, figures);
    computeWidthCharge(form, book, figures);
    computePrintCost(form, book, figures);
    computeSmallRunCharges(form, book, figures);
    applySidePrintAdjustment(form, figures);
    return figures;
}

QuoteFigures computeQuote(QuoteForm& form, const PriceBook& book) {
    // No stage before the style rules writes a field; the rules and the laminated pricing may.
    QuoteFigures figures = computeBaseFigures(form, book);
    applyStyleRules(form, book, figures);
    // Plain fabric wins where both buttons are somehow set.
    if (fabricOf(form).laminated) applyLaminatedPricing(form, book, figures);
    if (form.isChecked(Choice::invoice)) figures.invoiceRate = book.invoiceRate;

    const double sum = sumOfPricedFigures(figures);
    // The surcharge is formed first and added: not sum × (1 + rate), which rounds differently.
    figures.unitPrice = sum + (sum * figures.invoiceRate);
    figures.unitPriceText = realToFixedText(figures.unitPrice, 2);
    return figures;
}

}  // namespace bagquote
