/*
 * Adjusts the base figures for the bag style named in the form, with its rates held as constants
 * in this file. A table maps each style text to a function, and applyStyleRules runs the first
 * match only. Several functions write the side width or the front/back colours into the form
 * before later reads. The folding wallet scales figures that the base stage must already have set.
 */
#include "engine/style_rules.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/bag_formulas.h"
#include "engine/bag_styles.h"
#include "engine/comparisons.h"
#include "engine/form_numbers.h"

namespace bagquote {
namespace {

void applyHandlesNoSides(QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    // Written first so that the tape below counts four heights and no side width.
    form.setText(TextField::side, "0");
    figures.areaCharge = 0;
    figures.clothCost =
        fabricCostPricingKilograms(in, frontAndBackArea(in, kFrontAndBackAllowance));
    figures.handleCost = 0;
    // Reads the side width just written: the tape runs round front and back only.
    figures.bindingCost = tapeCost(tapeLengthRoundBag(in));
}

void applyPunchedWithSides(QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    figures.areaCharge = 0;
    // kLongFrontAndBackAllowance lengthens front and back; the side panels are as in the base
    // area.
    figures.clothArea = frontAndBackArea(in, kLongFrontAndBackAllowance) + sidePanelsArea(in);
    figures.clothCost = fabricCostPricingGrams(in, figures.clothArea);
    figures.handleCost = 0;
    // height × 24 ÷ 40000: twice the height at the tape's price (doubling is exact).
    figures.bindingCost = tapeCost(in.height() * 2);
}

// Flat bags and flour bags: priced alike, by side colours only, with rates that change at 5000.
struct FlatBagRates {
    double sidePrintRate;
    double widthCharge;
    double chargeB;
};

struct FlatBagRateTable {
    FlatBagRates fromLargeRun;  // 5000 pieces and more
    FlatBagRates belowLargeRun;
};

constexpr double kLargeRun = 5000;
// Each set of rates reads sidePrintRate, widthCharge, chargeB, and the first set applies from
// kLargeRun up. Flour bags differ from flat bags only in the large-run side print rate.
constexpr FlatBagRateTable kFlatBagRates{{0.3, 0, 0.1}, {0.1, 0.1, 0.15}};
constexpr FlatBagRateTable kFlourBagRates{{0.1, 0, 0.1}, {0.1, 0.1, 0.15}};

// Prices a flat or flour bag on front and back alone, by the side colours at the chosen rate, with
// strap, tape, chargeA, small-run charge A and the wallet charge cleared.
void applyFlatBagPricing(const QuoteForm& form, QuoteFigures& figures, const FlatBagRates& rates) {
    const FormNumbers in(form);
    figures.areaCharge = 0;
    figures.clothCost =
        fabricCostPricingKilograms(in, frontAndBackArea(in, kLongFrontAndBackAllowance));
    figures.printCost = in.printColorsSide() * rates.sidePrintRate;
    figures.handleCost = 0;
    figures.bindingCost = 0;
    figures.widthCharge = rates.widthCharge;
    figures.chargeA = 0;
    figures.smallRunChargeA = 0;
    figures.walletStyleCharge = 0;
    figures.flatStyleCharge = 0.12;
    figures.chargeB = rates.chargeB;
}

// 4999 bags take belowLargeRun; 5000 bags and more take fromLargeRun.
const FlatBagRates& ratesForQuantity(const QuoteForm& form, const FlatBagRateTable& table) {
    return isBelow(FormNumbers(form).quantity(), kLargeRun) ? table.belowLargeRun
                                                            : table.fromLargeRun;
}

void applyFlat(QuoteForm& form, QuoteFigures& figures) {
    applyFlatBagPricing(form, figures, ratesForQuantity(form, kFlatBagRates));
}

void applyFoldingWallet(QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    // Builds on the base stage's walletClothArea, widthCharge and printCost, so it must run after
    // that stage. The width charge grows by half and the print cost doubles.
    figures.clothCost = fabricCostPricingKilograms(in, figures.walletClothArea);
    figures.widthCharge = figures.widthCharge * 1.5;
    figures.areaCharge = 0;
    figures.walletStyleCharge = 0.15;
    // The tape also runs along the fold, the same extra term as in the wallet's fabric area.
    figures.bindingCost = tapeCost(tapeLengthRoundBag(in) + walletFold(in));
    figures.printCost = figures.printCost * 2;
}

void applyFlour(QuoteForm& form, QuoteFigures& figures) {
    // With 6000 bags the flour rates give a side print rate of 0.1 and chargeB 0.1; with 100 bags
    // they give 0.1 and 0.15, plus a width charge of 0.1.
    const FlatBagRates& rates = ratesForQuantity(form, kFlourBagRates);
    form.setText(TextField::side, "0");
    // The flat pricing does not read these texts, since it uses the side colours only; any later
    // stage sees them, and they stay in the form.
    form.setText(TextField::printColorsFB, "4");
    applyFlatBagPricing(form, figures, rates);
}

void applyApron(QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    form.setText(TextField::side, "0");
    figures.areaCharge = 0;
    figures.handleCost = 0;
    // Five widths and two heights; the side width written above does not enter this length.
    figures.bindingCost = tapeCost(in.width() * 2 + in.height() * 2 + in.width() * 3);
}

void applyHandlesWithSides(QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    figures.areaCharge = 0;
    // Same strap and tape as the base stage; only the area charge is cleared.
    figures.handleCost = strapCost(in);
    figures.bindingCost = tapeCost(tapeLengthRoundBag(in));
}

struct StyleRule {
    std::string_view style;
    void (*apply)(QuoteForm&, QuoteFigures&);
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

void applyStyleRules(QuoteForm& form, QuoteFigures& figures) {
    const std::string style = form.styleText();
    for (const StyleRule& rule : kStyleRules) {
        // The first matching text wins and ends the search; with no match, nothing changes.
        if (textEquals(style, rule.style)) {
            rule.apply(form, figures);
            return;
        }
    }
}

}  // namespace bagquote
