#pragma once

#include "engine/quote_figures.h"
#include "engine/quote_form.h"

namespace bagquote {

// The last stage of a run: shows the figures to the user and returns once they have been seen.
class QuoteReporter {
public:
    virtual ~QuoteReporter() = default;
    virtual void showQuoteReport(const QuoteForm& form, const QuoteFigures& figures) = 0;

protected:
    QuoteReporter() = default;
    QuoteReporter(const QuoteReporter&) = default;
    QuoteReporter& operator=(const QuoteReporter&) = default;
};

// The figures of an ordinary bag before its style and fabric are considered: the cutting
// plan, the base costs and the printing cost. Writes no field.
QuoteFigures computeBaseFigures(const QuoteForm& form);

// Prices the form without reporting: every figure, the unit price and its text. May write the
// side width, the front/back colour count and the fabric price back into the form.
QuoteFigures computeQuote(QuoteForm& form);

// One press of the quote button: computeQuote, then the report. Returns the figures it reported.
QuoteFigures runQuote(QuoteForm& form, QuoteReporter& reporter);

}  // namespace bagquote
