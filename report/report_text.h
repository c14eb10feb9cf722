#pragma once

#include <string>

#include "engine/form/quote_form.h"
#include "engine/quote/quote_figures.h"
#include "report/quote_result.h"

namespace bagquote {

// The report's twelve lines, joined by CR LF with no line break at the end: the unit price, the
// inputs as they stand and the cutting plan. Field texts go in as they stand after the run,
// unconverted; the cut figures as realToText writes them.
std::string buildReportText(const QuotedForm& form, const QuoteFigures& figures);

// The report text as the report box shows it.
const std::string& reportText(const QuoteResult& result);

// The report text of a form that a run has just priced with these figures.
std::string buildQuoteReportText(const QuoteForm& form, const QuoteFigures& figures);

}  // namespace bagquote
