#include "engine/style_rules.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/bag_styles.h"
#include "engine/comparisons.h"
#include "engine/form_numbers.h"

namespace bagquote {
namespace {

void applyHandlesNoSides(QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    form.setText(TextField::side, "0");
    figures.areaCharge = 0;
    figures.clothCost =
        (in.height() * 2 + 6) * in.width() / 10000 * in.gsm() / 1000 * in.clothPrice();
    figures.handleCost = 0;
    // Reads the side width just written: the tape runs round front and back only.
    figures.bindingCost = (in.height() * 4 + in.side() * 2) * 12 / 40000;
}

void applyPunchedWithSides(QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    figures.areaCharge = 0;
    figures.clothArea = (in.height() * 2 + 12) * in.width() + in.side() * (in.height() + 3) * 2;
    figures.clothCost = figures.clothArea / 10000 * in.gsm() * in.clothPrice() / 1000;
    figures.handleCost = 0;
    figures.bindingCost = in.height() * 24 / 40000;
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
constexpr FlatBagRateTable kFlatBagRates{{0.3, 0, 0.1}, {0.1, 0.1, 0.15}};
constexpr FlatBagRateTable kFlourBagRates{{0.1, 0, 0.1}, {0.1, 0.1, 0.15}};

void applyFlatBagPricing(const QuoteForm& form, QuoteFigures& figures, const FlatBagRates& rates) {
    const FormNumbers in(form);
    figures.areaCharge = 0;
    figures.clothCost =
        (in.height() * 2 + 12) * in.width() / 10000 * in.gsm() / 1000 * in.clothPrice();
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

const FlatBagRates& ratesForQuantity(const QuoteForm& form, const FlatBagRateTable& table) {
    return isBelow(FormNumbers(form).quantity(), kLargeRun) ? table.belowLargeRun
                                                            : table.fromLargeRun;
}

void applyFlat(QuoteForm& form, QuoteFigures& figures) {
    applyFlatBagPricing(form, figures, ratesForQuantity(form, kFlatBagRates));
}

void applyFoldingWallet(QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    figures.clothCost = figures.walletClothArea / 10000 * in.gsm() / 1000 * in.clothPrice();
    figures.widthCharge = figures.widthCharge * 1.5;
    figures.areaCharge = 0;
    figures.walletStyleCharge = 0.15;
    // The tape also runs along the fold, the same extra term as in the wallet's fabric area.
    figures.bindingCost =
        (in.height() * 4 + in.side() * 2 + in.width() / 3 * in.height() * 2 / 3) * 12 / 40000;
    figures.printCost = figures.printCost * 2;
}

void applyFlour(QuoteForm& form, QuoteFigures& figures) {
    const FlatBagRates& rates = ratesForQuantity(form, kFlourBagRates);
    form.setText(TextField::side, "0");
    form.setText(TextField::printColorsFB, "4");
    applyFlatBagPricing(form, figures, rates);
}

void applyApron(QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    form.setText(TextField::side, "0");
    figures.areaCharge = 0;
    figures.handleCost = 0;
    figures.bindingCost = (in.width() * 2 + in.height() * 2 + in.width() * 3) * 12 / 40000;
}

void applyHandlesWithSides(QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    figures.areaCharge = 0;
    figures.handleCost = (in.width() + 10) * 24 / 40000;
    figures.bindingCost = (in.height() * 4 + in.side() * 2) * 12 / 40000;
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
        if (textEquals(style, rule.style)) {
            rule.apply(form, figures);
            return;
        }
    }
}

}  // namespace bagquote
