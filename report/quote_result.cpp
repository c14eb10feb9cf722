#include "report/quote_result.h"

#include <utility>

#include "engine/quote/quote_run.h"
#include "report/report_text.h"

namespace bagquote {

FormTexts FormTexts::of(const QuoteForm& form) {
    FormTexts texts;
    for (const TextField field : kAllTextFields) {
        texts.fields[static_cast<std::size_t>(field)] = form.text(field);
    }
    texts.style = form.styleText();
    texts.fabric = &fabricOf(form);
    texts.invoice = form.isChecked(Choice::invoice);
    return texts;
}

std::string_view ReportLines::line(std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : ends_[index - 1] + kLineBreak.size();
    return std::string_view(text_).substr(begin, ends_[index] - begin);
}

void ReportLines::appendLiteral(std::string_view literal, std::span<const std::size_t> lineBreaks) {
    const std::size_t start = text_.size();
    text_ += literal;
    for (const std::size_t at : lineBreaks) {
        if (ended_ < kCount) ends_[ended_++] = start + at;
    }
}

void ReportLines::end() {
    if (ended_ < kCount) ends_[ended_++] = text_.size();
}

QuoteResult quoteResultOf(const QuoteForm& form, const PriceBook& book, QuoteFigures figures) {
    QuoteResult result;
    result.priceBook = &book;
    result.figures = std::move(figures);
    result.form = FormTexts::of(form);
    result.lines = reportLines(result.form, result.figures);
    return result;
}

QuoteResult runQuote(QuoteForm& form, const PriceBook& book) {
    MemoryForm asEntered = MemoryForm::copyOf(form);
    QuoteResult result = quoteResultOf(form, book, computeQuote(form, book));
    result.asEntered = std::move(asEntered);
    return result;
}

}  // namespace bagquote
