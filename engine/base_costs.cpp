#include "engine/base_costs.h"

#include "engine/bag_formulas.h"
#include "engine/comparisons.h"
#include "engine/form_numbers.h"

namespace bagquote {
namespace {

// The width charge: up to 40 cm, below 50 cm, and from 50 cm on.
constexpr double kNarrowUpTo = 40;
constexpr double kMiddleBelow = 50;
constexpr double kNarrowCharge = 0.22;
constexpr double kMiddleCharge = 0.3;
constexpr double kWideCharge = 0.4;

// Orders up to this quantity share fixed totals; larger ones pay fixed charges a bag.
constexpr double kSmallRunUpTo = 1000;
constexpr double kSmallRunTotalA = 30;
constexpr double kSmallRunTotalB = 100;
constexpr double kLargeRunChargeA = 0.03;
constexpr double kLargeRunChargeB = 0.02;

}  // namespace

void computeFabricCosts(const QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    // The front and back length here leaves out the side width, unlike the main cut length.
    figures.clothArea = frontAndBackArea(in, kFrontAndBackAllowance) + sidePanelsArea(in);
    figures.areaCharge = areaCharge(figures.clothArea);
    figures.clothCost = fabricCostPricingGrams(in, figures.clothArea);
}

void computeFixedCharges(QuoteFigures& figures) {
    figures.chargeA = 0.01;
    figures.chargeB = 0.19;
}

void computeStrapAndTapeCosts(const QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    figures.handleCost = strapCost(in);
    figures.bindingCost = tapeCost(tapeLengthRoundBag(in));
}

void computeWalletClothArea(const QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    // Front and back are cut as long as the main piece, side width included.
    const double frontAndBack = mainCutLength(in) * in.width();
    figures.walletClothArea = (frontAndBack + sidePanelsArea(in)) + walletFold(in);
}

void computeWidthCharge(const QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    if (isAtMost(in.width(), kNarrowUpTo)) {
        figures.widthCharge = kNarrowCharge;
    } else if (isBelow(in.width(), kMiddleBelow)) {
        figures.widthCharge = kMiddleCharge;
    } else {
        figures.widthCharge = kWideCharge;
    }
}

void computeSmallRunCharges(const QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    figures.smallRunChargeA =
        isAbove(in.quantity(), kSmallRunUpTo) ? kLargeRunChargeA : kSmallRunTotalA / in.quantity();
    figures.smallRunChargeB =
        isAbove(in.quantity(), kSmallRunUpTo) ? kLargeRunChargeB : kSmallRunTotalB / in.quantity();
}

}  // namespace bagquote
