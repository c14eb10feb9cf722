/*
 * Fills the report-only cutting figures: piece sizes and counts from the form's dimensions and the
 * book's allowances, and roll counts for the whole order. applySidePrintAdjustment must run after
 * computeCutPieces, because it overwrites two of that function's figures.
 */
#include "engine/quote/cutting_plan.h"

#include "engine/form/form_numbers.h"
#include "engine/numbers/comparisons.h"
#include "engine/quote/bag_formulas.h"

namespace bagquote {

void computeCutPieces(const QuoteForm& form, const PriceBook& book, QuoteFigures& figures) {
    const FormNumbers in(form);
    figures.sideCutWidth = in.side();
    figures.mainCutLength = mainCutLength(in, book.allowances);
    // Two side panels a bag.
    figures.sideCutCount = in.quantity() * 2;
    figures.sideCutLength = in.height() + book.allowances.sidePanel;
}

void computeRolls(const QuoteForm& form, const PriceBook& book, QuoteFigures& figures) {
    const FormNumbers in(form);
    const double rollLength = book.rolls.lengthInCm;
    // Strap: one handle's length twice a bag. Tape: the main cut length twice a bag.
    figures.handleRolls = ((strapLength(in, book.allowances) * in.quantity()) / rollLength) * 2;
    figures.bindingRolls = ((mainCutLength(in, book.allowances) * in.quantity()) * 2) / rollLength;
}

void applySidePrintAdjustment(const QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    // Example: 1000 bags with side 10 become 500 pieces 40 cm wide instead of 2000 pieces 10 cm
    // wide.
    if (isAbove(in.printColorsSide(), 0)) {
        figures.sideCutWidth = in.side() * 4;
        figures.sideCutCount = in.quantity() / 2;
    }
}

}  // namespace bagquote
