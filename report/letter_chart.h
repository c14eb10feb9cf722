#pragma once

#include <string>

#include "report/quote_letter.h"

namespace bagquote {

// The unit price against the quantity as inline SVG: the breaks as points on a stepped line
// (a price holds up to the next quantity), the quantity axis logarithmic, the entered quantity
// marked and labelled. Empty when no break has a price that is a number above 0.
std::string letterChartSvg(const QuoteLetter& letter);

}  // namespace bagquote
