/*
 * Overwrites parts of the base figures for the one style whose text matches the form, each style
 * handled by its own function looked up in a table. These functions run after computeBaseFigures
 * and depend on it: the folding wallet scales the width charge and print cost that stage set and
 * reads its walletClothArea. Texts written through setText are read back through FormNumbers, so a
 * value written early in a function is seen by later reads in it and by the laminated pricing that
 * may follow.
 */
#include "engine/quote/style_rules.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/form/bag_styles.h"
#include "engine/form/form_numbers.h"
#include "engine/numbers/comparisons.h"
#include "engine/quote/bag_formulas.h"

namespace bagquote {
namespace {

void applyHandlesNoSides(QuoteForm& form, const PriceBook& book, QuoteFigures& figures) {
    const FormNumbers in(form);
    // Side 0 makes tapeLengthRoundBag below count four heights alone, e.g. 160 cm for a height of
    // 40.
    form.setText(TextField::side, "0");
    figures.areaCharge = 0;
    figures.clothCost =
        fabricCostPricingKilograms(in, frontAndBackArea(in, book.allowances.frontAndBack));
    figures.handleCost = 0;
    // Reads the side width just written: the tape runs round front and back only.
    figures.bindingCost = tapeCost(tapeLengthRoundBag(in), book.rolls);
}

void applyPunchedWithSides(QuoteForm& form, const PriceBook& book, QuoteFigures& figures) {
    const FormNumbers in(form);
    figures.areaCharge = 0;
    // Uses the punched front/back allowance in place of the ordinary one; the side panels are as
    // in the base area.
    figures.clothArea = frontAndBackArea(in, book.allowances.punchedFrontAndBack) +
                        sidePanelsArea(in, book.allowances);
    figures.clothCost = fabricCostPricingGrams(in, figures.clothArea);
    figures.handleCost = 0;
    // Twice the height at the tape's price (doubling is exact).
    figures.bindingCost = tapeCost(in.height() * 2, book.rolls);
}

// Flat bags and flour bags: priced alike, by side colours only, with rates that change at a
// quantity of their own.
const PriceBook::FlatBagRates& ratesForQuantity(const QuoteForm& form,
                                                const PriceBook::FlatBagPrices& prices) {
    // A quantity below largeRunFrom takes the small-run rates, and any other quantity the
    // large-run rates.
    return isBelow(FormNumbers(form).quantity(), prices.largeRunFrom) ? prices.smallRun
                                                                      : prices.largeRun;
}

// Shared by flat and flour bags: the fabric is priced over front and back only, with the punched
// allowance. The print cost comes from the side colours alone, and strap, tape, chargeA, small-run
// charge A and the wallet charge are cleared.
void applyFlatBagPricing(const QuoteForm& form, const PriceBook& book,
                         const PriceBook::FlatBagPrices& prices,
                         const PriceBook::FlatBagRates& rates, QuoteFigures& figures) {
    const FormNumbers in(form);
    figures.areaCharge = 0;
    figures.clothCost =
        fabricCostPricingKilograms(in, frontAndBackArea(in, book.allowances.punchedFrontAndBack));
    figures.printCost = in.printColorsSide() * rates.sidePrintRate;
    figures.handleCost = 0;
    figures.bindingCost = 0;
    figures.widthCharge = rates.widthCharge;
    figures.chargeA = 0;
    figures.smallRunChargeA = 0;
    figures.walletStyleCharge = 0;
    figures.flatStyleCharge = prices.flatStyleCharge;
    figures.chargeB = rates.chargeB;
}

void applyFlat(QuoteForm& form, const PriceBook& book, QuoteFigures& figures) {
    applyFlatBagPricing(form, book, book.flatBag, ratesForQuantity(form, book.flatBag), figures);
}

void applyFoldingWallet(QuoteForm& form, const PriceBook& book, QuoteFigures& figures) {
    const FormNumbers in(form);
    const PriceBook::FoldingWallet& wallet = book.foldingWallet;
    // Relies on walletClothArea, widthCharge and printCost as the base stage left them.
    figures.clothCost = fabricCostPricingKilograms(in, figures.walletClothArea);
    figures.widthCharge = figures.widthCharge * wallet.widthChargeFactor;
    figures.areaCharge = 0;
    figures.walletStyleCharge = wallet.walletStyleCharge;
    // The tape also runs along the fold, the same extra term as in the wallet's fabric area.
    figures.bindingCost = tapeCost(tapeLengthRoundBag(in) + walletFold(in), book.rolls);
    figures.printCost = figures.printCost * wallet.printCostFactor;
}

void applyFlour(QuoteForm& form, const PriceBook& book, QuoteFigures& figures) {
    // The rates are picked before the texts are written; the quantity they read is not one of
    // those texts.
    const PriceBook::FlatBagRates& rates = ratesForQuantity(form, book.flourBag);
    form.setText(TextField::side, "0");
    // The flat pricing reads only the side colours, so the 4 front/back colours and side 0 matter
    // to the laminated pricing that may follow and stay in the form.
    form.setText(TextField::printColorsFB, "4");
    applyFlatBagPricing(form, book, book.flourBag, rates, figures);
}

void applyApron(QuoteForm& form, const PriceBook& book, QuoteFigures& figures) {
    const FormNumbers in(form);
    form.setText(TextField::side, "0");
    figures.areaCharge = 0;
    figures.handleCost = 0;
    // Five widths and two heights: width 30 and height 40 give 60 + 80 + 90 = 230 cm of tape.
    figures.bindingCost = tapeCost(in.width() * 2 + in.height() * 2 + in.width() * 3, book.rolls);
}

void applyHandlesWithSides(QuoteForm& form, const PriceBook& book, QuoteFigures& figures) {
    const FormNumbers in(form);
    figures.areaCharge = 0;
    // Same strap and tape as the base stage; the style differs from an ordinary bag only in having
    // no area charge.
    figures.handleCost = strapCost(in, book);
    figures.bindingCost = tapeCost(tapeLengthRoundBag(in), book.rolls);
}

struct StyleRule {
    std::string_view style;
    void (*apply)(QuoteForm&, const PriceBook&, QuoteFigures&);
};

// In the order the styles are tested; the texts are distinct, so at most one applies.
constexpr std::array<StyleRule, 7> kStyleRules{{
    {kStyleHandlesNoSides, applyHandlesNoSides},
    {kStylePunchedWithSides, applyPunchedWithSides},
    {kStyleFlat, applyFlat},
    {kStyleFoldingWallet, applyFoldingWallet},
    {kStyleFlour, applyFlour},
    {kStyleApron, applyApron},
    {kStyleHandlesWithSides, applyHandlesWithSides},
}};

}  // namespace

// The text is copied once and compared with each rule in table order; the first match is applied
// and ends the search.
void applyStyleRules(QuoteForm& form, const PriceBook& book, QuoteFigures& figures) {
    const std::string style = form.styleText();
    for (const StyleRule& rule : kStyleRules) {
        if (textEquals(style, rule.style)) {
            rule.apply(form, book, figures);
            return;
        }
    }
}

}  // namespace bagquote
