#pragma once

#include "engine/form/quote_form.h"
#include "engine/prices/price_book.h"
#include "engine/quote/quote_figures.h"

namespace bagquote {

// Laminated bags are priced by their own formulas over the laminated sheet. Fixes the fabric price
// at the book's laminated price by writing it into the form, where it stays for later quotes, and
// sets every figure that the unit price adds up.
void applyLaminatedPricing(QuoteForm& form, const PriceBook& book, QuoteFigures& figures);

}  // namespace bagquote
