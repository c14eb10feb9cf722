#pragma once

#include <string>
#include <string_view>

#include "report/quote_letter.h"

namespace bagquote {

// The letter's printed page: A4 with these margins, in millimetres.
inline constexpr int kLetterPageMarginTopBottomMm = 16;
inline constexpr int kLetterPageMarginLeftRightMm = 18;

// The letter as one self-contained HTML document: its own style sheet with print styles for A4,
// the chart as inline SVG, no script and nothing fetched from elsewhere.
std::string quoteLetterHtml(const QuoteLetter& letter);

// The same letter with the chart as an image at `chartSource` (see letterChartImage), for a
// renderer that draws no inline SVG, which fills that image itself.
std::string quoteLetterHtml(const QuoteLetter& letter, std::string_view chartSource);

}  // namespace bagquote
