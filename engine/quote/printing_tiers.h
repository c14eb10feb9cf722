#pragma once

#include "engine/form/quote_form.h"
#include "engine/prices/price_book.h"
#include "engine/quote/quote_figures.h"

namespace bagquote {

// The printing cost of one bag from the colour counts and the book's quantity tiers.
void computePrintCost(const QuoteForm& form, const PriceBook& book, QuoteFigures& figures);

}  // namespace bagquote
