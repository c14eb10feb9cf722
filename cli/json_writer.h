#pragma once

#include <string>
#include <string_view>

#include "engine/quote_figures.h"
#include "engine/quote_form.h"

namespace bagquote {

// A JSON string literal. Quotes, backslashes and control characters are escaped; well-formed
// UTF-8 passes through; a byte that is not part of well-formed UTF-8 becomes U+FFFD, so the
// output always parses.
void appendJsonString(std::string& out, std::string_view text);

// The shortest text that reads back to the same double; infinities and NaN, which JSON has no
// number for, as the strings "Infinity", "-Infinity" and "NaN".
void appendJsonNumber(std::string& out, double value);

// One quote as a JSON object: title, report (CR LF kept), unitPriceText, the 25 figures by name,
// and the field texts after the run.
std::string quoteToJson(std::string_view title, std::string_view report,
                        const QuoteFigures& figures, const QuoteForm& form);

}  // namespace bagquote
