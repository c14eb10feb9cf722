/*
 * Sizes and counts the cut pieces and rolls of an order. applySidePrintAdjustment rewrites fields
 * that computeCutPieces sets, so it must run after it.
 */
#include "engine/cutting_plan.h"

#include "engine/bag_formulas.h"
#include "engine/comparisons.h"
#include "engine/form_numbers.h"

namespace bagquote {

void computeCutPieces(const QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    figures.sideCutWidth = in.side();
    figures.mainCutLength = mainCutLength(in);
    figures.sideCutCount = in.quantity() * 2;
    figures.sideCutLength = in.height() + 3;
}

void computeRolls(const QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    // Strap: (width + 10) cm twice a bag. Tape: the main cut length twice a bag.
    figures.handleRolls = ((strapLength(in) * in.quantity()) / kRollLength) * 2;
    // With 2000 bags, width 30, height 40 and side 8: 94 × 2000 × 2 ÷ 40000 = 9.4 rolls of tape.
    figures.bindingRolls = ((mainCutLength(in) * in.quantity()) * 2) / kRollLength;
}

void applySidePrintAdjustment(const QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    // Any side colours above 0: side 8 and 2000 bags give four times the width, 32, and 1000
    // pieces.
    if (isAbove(in.printColorsSide(), 0)) {
        figures.sideCutWidth = in.side() * 4;
        figures.sideCutCount = in.quantity() / 2;
    }
}

}  // namespace bagquote
