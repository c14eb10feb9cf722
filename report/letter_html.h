#pragma once

#include <string>

#include "report/quote_letter.h"

namespace bagquote {

// The letter as one self-contained HTML document: its own style sheet with print styles for A4,
// the chart as inline SVG, no script and nothing fetched from elsewhere.
std::string quoteLetterHtml(const QuoteLetter& letter);

}  // namespace bagquote
