#pragma once

#include "engine/quote_figures.h"
#include "engine/quote_form.h"

namespace bagquote {

// Laminated bags are priced by their own formulas over the laminated sheet. Fixes the fabric price
// at 11.1 yuan/kg by writing it into the form, where it stays for later quotes, and sets every
// figure that the unit price adds up.
void applyLaminatedPricing(QuoteForm& form, QuoteFigures& figures);

}  // namespace bagquote
