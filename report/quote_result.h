#pragma once

#include <array>
#include <cstddef>
#include <optional>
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
struct QuotedForm {
    FieldTexts fields;
    std::string style;
    const FabricChoice* fabric = &kInitialFabric;
    bool invoice = false;

    static QuotedForm of(const QuoteForm& form);
    const std::string& text(TextField field) const {
        return fields[static_cast<std::size_t>(field)];
    }
};

// Everything one quote shows: its title, its figures with the unit price text, the form as the
// run left it and the report's text. Writers beside this type turn it into the report text,
// a JSON object or a CSV row.
struct QuoteResult {
    std::string_view title = kQuoteReportTitle;
    // The book the quote was priced with, which must outlive the result.
    const PriceBook* priceBook = nullptr;
    QuoteFigures figures;
    QuotedForm form;
    std::string report;  // as the report box shows it, CR LF between the lines
    // The form as the run found it, before its corrections: what price breaks and a letter
    // quote anew, as the command line and the page do. Kept only by runQuoteKeepingEntry.
    std::optional<MemoryForm> asEntered;

    const std::string& unitPriceText() const { return figures.unitPriceText; }
};

// The result of figures that a run on this form has just computed with the book.
QuoteResult quoteResultOf(const QuoteForm& form, const PriceBook& book, QuoteFigures figures);
QuoteResult quoteResultOf(const QuoteForm&, const PriceBook&&, QuoteFigures) = delete;

// One press of the quote button: computeQuote with the book, which may correct fields of the
// form, then the result that a front end shows its own way.
QuoteResult runQuote(QuoteForm& form, const PriceBook& book);
// A result names its book: a book that ends with the call would leave it naming none.
QuoteResult runQuote(QuoteForm&, const PriceBook&&) = delete;

// runQuote that also keeps a copy of the form as it was entered, for a front end that offers its
// price breaks and letter afterwards. Other quotes skip the copy: a batch or a break has no use
// for it.
QuoteResult runQuoteKeepingEntry(QuoteForm& form, const PriceBook& book);
QuoteResult runQuoteKeepingEntry(QuoteForm&, const PriceBook&&) = delete;

}  // namespace bagquote
