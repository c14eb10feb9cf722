#include "engine/base_costs.h"

#include "engine/comparisons.h"
#include "engine/form_numbers.h"

namespace bagquote {

void computeFabricCosts(const QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    // The front and back length here leaves out the side width, unlike the main cut length.
    figures.clothArea =
        (((in.height() * 2) + 6) * in.width()) + ((in.side() * (in.height() + 3)) * 2);
    figures.areaCharge = (figures.clothArea / 10000) * 0.8;
    // m² × g/m² = grams; × yuan/kg ÷ 1000 = yuan.
    figures.clothCost = (((figures.clothArea / 10000) * in.gsm()) * in.clothPrice()) / 1000;
}

void computeFixedCharges(QuoteFigures& figures) {
    figures.chargeA = 0.01;
    figures.chargeB = 0.19;
}

void computeStrapAndTapeCosts(const QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    figures.handleCost = ((in.width() + 10) * 24) / 40000;
    figures.bindingCost = (((in.height() * 4) + (in.side() * 2)) * 12) / 40000;
}

void computeWalletClothArea(const QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    const double frontAndBack = (((in.height() * 2) + in.side()) + 6) * in.width();
    const double sides = (in.side() * (in.height() + 3)) * 2;
    const double fold = (((in.width() / 3) * in.height()) * 2) / 3;
    figures.walletClothArea = (frontAndBack + sides) + fold;
}

void computeWidthCharge(const QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    if (isAtMost(in.width(), 40)) {
        figures.widthCharge = 0.22;
    } else if (isBelow(in.width(), 50)) {
        figures.widthCharge = 0.3;
    } else {
        figures.widthCharge = 0.4;
    }
}

void computeSmallRunCharges(const QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    figures.smallRunChargeA = isAbove(in.quantity(), 1000) ? 0.03 : 30 / in.quantity();
    figures.smallRunChargeB = isAbove(in.quantity(), 1000) ? 0.02 : 100 / in.quantity();
}

}  // namespace bagquote
