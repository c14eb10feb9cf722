/*
 * Turns a run's figures and its form into a QuoteResult. QuotedForm::of copies the form's field
 * texts, style, fabric and invoice choice, and the report text is built from that copy rather than
 * from the live form. runQuoteKeepingEntry also stores the form as it was before the run.
 */
#include "report/quote_result.h"

#include <utility>

#include "engine/quote/quote_run.h"
#include "report/report_text.h"

namespace bagquote {

QuotedForm QuotedForm::of(const QuoteForm& form) {
    return {textOfEachField([&form](TextField field) { return form.text(field); }),
            form.styleText(), &fabricOf(form), form.isChecked(Choice::invoice)};
}

QuoteResult quoteResultOf(const QuoteForm& form, const PriceBook& book, QuoteFigures figures) {
    // Made in place: the form's texts are not moved again.
    QuoteResult result{kQuoteReportTitle,    &book, std::move(figures),
                       QuotedForm::of(form), {},    std::nullopt};
    // The report is built after construction, from result.form, so it shows exactly the copy the
    // result keeps.
    result.report = buildReportText(result.form, result.figures);
    return result;
}

QuoteResult runQuote(QuoteForm& form, const PriceBook& book) {
    return quoteResultOf(form, book, computeQuote(form, book));
}

QuoteResult runQuoteKeepingEntry(QuoteForm& form, const PriceBook& book) {
    // The copy must come before runQuote, because computeQuote may correct the form's fields.
    MemoryForm asEntered = MemoryForm::copyOf(form);
    QuoteResult result = runQuote(form, book);
    result.asEntered = std::move(asEntered);
    return result;
}

}  // namespace bagquote
