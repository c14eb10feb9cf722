#pragma once

#include <string>
#include <string_view>

#include "report/quote_letter.h"

namespace bagquote {

// The unit price against the quantity as inline SVG: the breaks as points on a stepped line
// (a price holds up to the next quantity), the quantity axis logarithmic, the entered quantity
// marked and labelled. Empty when no break has a price that is a number above 0.
std::string letterChartSvg(const QuoteLetter& letter);

// The same chart as an HTML image at `source`, which the reader of the HTML fills with the SVG
// above drawn as a picture (for a renderer that draws no inline SVG): its size and title as the
// SVG's. Empty when the SVG is.
std::string letterChartImage(const QuoteLetter& letter, std::string_view source);

}  // namespace bagquote
