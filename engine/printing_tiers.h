#pragma once

#include "engine/quote_figures.h"
#include "engine/quote_form.h"

namespace bagquote {

// The printing cost of one bag from the colour counts and the quantity tier.
void computePrintCost(const QuoteForm& form, QuoteFigures& figures);

}  // namespace bagquote
