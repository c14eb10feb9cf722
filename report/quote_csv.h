#pragma once

#include <string>
#include <string_view>

#include "engine/quote/quote_figures.h"
#include "report/quote_result.h"

namespace bagquote {

// A CSV field (RFC 4180), in double quotes when it holds a comma, a quote or a line break.
void appendCsvField(std::string& out, std::string_view text);

// The names of a quote's columns, comma-separated: unitPriceText, unitPrice, the six figures of
// the cutting plan, then the field texts after the run (after_quantity ... after_style).
void appendQuoteCsvHeader(std::string& out);

// A quote's columns in that order, comma-separated, without a line end: the price text, the
// unit price as a shortest round-trip number, the cutting plan as the report writes it. Takes
// the figures and the form the run left, so that a batch need not build the report's lines.
void appendQuoteCsvColumns(std::string& out, const QuoteFigures& figures, const QuotedForm& form);

}  // namespace bagquote
