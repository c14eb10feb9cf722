#pragma once

#include "engine/price_book.h"
#include "engine/quote_figures.h"
#include "engine/quote_form.h"

namespace bagquote {

// Laminated bags are priced by their own formulas over the laminated sheet. Fixes the fabric price
// at the book's laminated price by writing it into the form, where it stays for later quotes, and
// sets every figure that the unit price adds up.
void applyLaminatedPricing(QuoteForm& form, const PriceBook& book, QuoteFigures& figures);

}  // namespace bagquote
