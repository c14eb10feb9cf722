#include "engine/printing_tiers.h"

#include <array>

#include "engine/comparisons.h"
#include "engine/form_numbers.h"

namespace bagquote {
namespace {

// Orders up to this quantity pay a fixed amount per colour, spread over the order.
constexpr double kSmallOrderLimit = 999;
constexpr double kSmallOrderChargePerColour = 120;

struct PrintTier {
    double lowest;  // the tier takes quantities from here ...
    double below;   // ... up to, not including, here
    double rate;    // yuan per colour per bag
};

constexpr std::array<PrintTier, 10> kPrintTiers{{
    {1000, 2000, 0.13},
    {2000, 3000, 0.1},
    {3000, 4000, 0.095},
    {4000, 5000, 0.09},
    {5000, 6000, 0.085},
    {6000, 7000, 0.08},
    {7000, 8000, 0.075},
    {8000, 9000, 0.07},
    {9000, 10000, 0.065},
    {10000, 15000, 0.06},
}};

// Every other quantity: 15000 and more, and the fractions between 999 and 1000.
constexpr double kLargeOrderRate = 0.055;

double perBagPrintCost(const FormNumbers& in, double rate) {
    const double frontAndBack = in.printColorsFB() * rate;
    const double sides = in.printColorsSide() * rate;
    return frontAndBack + sides;
}

}  // namespace

void computePrintCost(const QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    if (isAtMost(in.quantity(), kSmallOrderLimit)) {
        const double frontAndBack = in.printColorsFB() * kSmallOrderChargePerColour;
        const double sides = in.printColorsSide() * kSmallOrderChargePerColour;
        figures.printCost = (frontAndBack + sides) / in.quantity();
        return;
    }
    for (const PrintTier& tier : kPrintTiers) {
        if (isAtLeast(in.quantity(), tier.lowest) && isBelow(in.quantity(), tier.below)) {
            figures.printCost = perBagPrintCost(in, tier.rate);
            return;
        }
    }
    figures.printCost = perBagPrintCost(in, kLargeOrderRate);
}

}  // namespace bagquote
