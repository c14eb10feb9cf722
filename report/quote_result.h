#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/form/form_defaults.h"
#include "engine/form/memory_form.h"
#include "engine/form/quote_form.h"
#include "engine/prices/price_book.h"
#include "engine/quote/quote_figures.h"

namespace bagquote {

inline constexpr std::string_view kQuoteReportTitle = "系统为您计算的单价为：";

// The form as a quote left it: the texts after the run, which a quote may have corrected, the
// style and the two choices that priced it.
struct FormTexts {
    std::array<std::string, kAllTextFields.size()> fields;
    std::string style;
    const FabricChoice* fabric = &kInitialFabric;
    bool invoice = false;

    static FormTexts of(const QuoteForm& form);
    const std::string& text(TextField field) const {
        return fields[static_cast<std::size_t>(field)];
    }
};

// The report's lines: the unit price, the order as entered and the cutting plan. A line holds
// what a field held, line breaks and all. Kept as the report's text, CR LF between the lines,
// with where each line ends.
class ReportLines {
public:
    static constexpr std::size_t kCount = 12;
    static constexpr std::string_view kLineBreak = "\r\n";

    std::string_view line(std::size_t index) const;
    std::size_t size() const { return kCount; }
    // The lines joined by CR LF, with no line break at the end.
    const std::string& joined() const { return text_; }

    // Building. A value goes in as it is, line breaks and all; a literal ends a line at each of
    // its CR LF pairs, which start at `lineBreaks`. The last line ends with end().
    void reserve(std::size_t bytes) { text_.reserve(bytes); }
    void appendValue(std::string_view text) { text_ += text; }
    void appendLiteral(std::string_view literal, std::span<const std::size_t> lineBreaks);
    void end();

private:
    std::string text_;
    std::array<std::size_t, kCount> ends_{};
    std::size_t ended_ = 0;
};

// Everything one quote shows: its title, its figures with the unit price text, the form as the
// run left it and the report's lines. Writers beside this type turn it into the report text,
// a JSON object or a CSV row.
struct QuoteResult {
    std::string_view title = kQuoteReportTitle;
    // The book the quote was priced with, which must outlive the result.
    const PriceBook* priceBook = nullptr;
    QuoteFigures figures;
    FormTexts form;
    ReportLines lines;
    // The form as the run found it, before its corrections: what price breaks and a letter
    // quote anew, as the command line and the page do. None for figures computed elsewhere.
    std::optional<MemoryForm> asEntered;

    const std::string& unitPriceText() const { return figures.unitPriceText; }
};

// The result of figures that a run on this form has just computed with the book.
QuoteResult quoteResultOf(const QuoteForm& form, const PriceBook& book, QuoteFigures figures);
QuoteResult quoteResultOf(const QuoteForm&, const PriceBook&&, QuoteFigures) = delete;

// One press of the quote button: computeQuote with the book, which may correct fields of the
// form, then the result that a front end shows its own way, with the form as it was entered.
QuoteResult runQuote(QuoteForm& form, const PriceBook& book);
// A result names its book: a book that ends with the call would leave it naming none.
QuoteResult runQuote(QuoteForm&, const PriceBook&&) = delete;

}  // namespace bagquote
