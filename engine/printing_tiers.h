#pragma once

#include "engine/price_book.h"
#include "engine/quote_figures.h"
#include "engine/quote_form.h"

namespace bagquote {

// The printing cost of one bag from the colour counts and the book's quantity tiers.
void computePrintCost(const QuoteForm& form, const PriceBook& book, QuoteFigures& figures);

}  // namespace bagquote
