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

// The shortest text that reads back to the same double, or "Infinity", "-Infinity", "NaN".
std::string roundTripText(double value);

// roundTripText as a JSON value: infinities and NaN, which JSON has no number for, as strings.
void appendJsonNumber(std::string& out, double value);

// One quote as a JSON object: title, report (CR LF kept), unitPriceText, the 25 figures by name,
// and the field texts after the run. `extraMembers`, if given, goes before the closing brace
// and starts with a comma.
std::string quoteToJson(std::string_view title, std::string_view report,
                        const QuoteFigures& figures, const QuoteForm& form,
                        std::string_view extraMembers = {});

}  // namespace bagquote
