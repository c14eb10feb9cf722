#include "engine/quote/printing_tiers.h"

#include "engine/form/form_numbers.h"
#include "engine/numbers/comparisons.h"

namespace bagquote {
namespace {

double perBagPrintCost(const FormNumbers& in, double rate) {
    const double frontAndBack = in.printColorsFB() * rate;
    const double sides = in.printColorsSide() * rate;
    return frontAndBack + sides;
}

}  // namespace

void computePrintCost(const QuoteForm& form, const PriceBook& book, QuoteFigures& figures) {
    const FormNumbers in(form);
    const PriceBook::Printing& printing = book.printing;
    // Small orders pay an amount a colour, spread over the order.
    if (isAtMost(in.quantity(), printing.smallOrderUpTo)) {
        const double frontAndBack = in.printColorsFB() * printing.smallOrderPerColour;
        const double sides = in.printColorsSide() * printing.smallOrderPerColour;
        figures.printCost = (frontAndBack + sides) / in.quantity();
        return;
    }
    for (const PriceBook::PrintTier& tier : book.printTiers) {
        if (isAtLeast(in.quantity(), tier.from) && isBelow(in.quantity(), tier.below)) {
            figures.printCost = perBagPrintCost(in, tier.rate);
            return;
        }
    }
    // Every other quantity: above the last tier, and any fraction between the small-order
    // limit and the first tier.
    figures.printCost = perBagPrintCost(in, printing.otherRate);
}

}  // namespace bagquote
