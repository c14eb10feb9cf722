#include "report/quote_result.h"

#include <utility>

#include "engine/quote/quote_run.h"
#include "report/report_text.h"

namespace bagquote {

QuotedForm QuotedForm::of(const QuoteForm& form) {
    QuotedForm texts;
    for (const TextField field : kAllTextFields) {
        texts.fields[static_cast<std::size_t>(field)] = form.text(field);
    }
    texts.style = form.styleText();
    texts.fabric = &fabricOf(form);
    texts.invoice = form.isChecked(Choice::invoice);
    return texts;
}

QuoteResult quoteResultOf(const QuoteForm& form, const PriceBook& book, QuoteFigures figures) {
    QuoteResult result;
    result.priceBook = &book;
    result.figures = std::move(figures);
    result.form = QuotedForm::of(form);
    result.report = buildReportText(result.form, result.figures);
    return result;
}

QuoteResult runQuote(QuoteForm& form, const PriceBook& book) {
    return quoteResultOf(form, book, computeQuote(form, book));
}

QuoteResult runQuoteKeepingEntry(QuoteForm& form, const PriceBook& book) {
    MemoryForm asEntered = MemoryForm::copyOf(form);
    QuoteResult result = runQuote(form, book);
    result.asEntered = std::move(asEntered);
    return result;
}

}  // namespace bagquote
