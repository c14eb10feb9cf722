#pragma once

#include <string>

#include "report/quote_letter.h"

namespace bagquote {

// The letter as plain UTF-8 text, lines ended by line feeds, without the chart: the entered
// quantity's row of the price breaks is marked with "*".
std::string quoteLetterText(const QuoteLetter& letter);

}  // namespace bagquote
