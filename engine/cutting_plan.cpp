#include "engine/cutting_plan.h"

#include "engine/comparisons.h"
#include "engine/form_numbers.h"

namespace bagquote {
namespace {

constexpr double kRollLength = 40000;  // cm: 400 m a roll

}  // namespace

void computeCutPieces(const QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    figures.sideCutWidth = in.side();
    figures.mainCutLength = ((in.height() * 2) + in.side()) + 6;
    figures.sideCutCount = in.quantity() * 2;
    figures.sideCutLength = in.height() + 3;
}

void computeRolls(const QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    // Strap: (width + 10) cm twice a bag. Tape: the main cut length twice a bag.
    figures.handleRolls = (((in.width() + 10) * in.quantity()) / kRollLength) * 2;
    const double mainLength = ((in.height() * 2) + in.side()) + 6;
    figures.bindingRolls = ((mainLength * in.quantity()) * 2) / kRollLength;
}

void applySidePrintAdjustment(const QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    if (isAbove(in.printColorsSide(), 0)) {
        figures.sideCutWidth = in.side() * 4;
        figures.sideCutCount = in.quantity() / 2;
    }
}

}  // namespace bagquote
