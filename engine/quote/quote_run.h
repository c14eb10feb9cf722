#pragma once

#include "engine/form/quote_form.h"
#include "engine/prices/price_book.h"
#include "engine/quote/quote_figures.h"

namespace bagquote {

// The figures of an ordinary bag before its style and fabric are considered: the cutting
// plan, the base costs and the printing cost, at the book's prices. Writes no field.
QuoteFigures computeBaseFigures(const QuoteForm& form, const PriceBook& book);

// Prices the form with the book, without reporting: every figure, the unit price and its text.
// May write the side width, the front/back colour count and the fabric price back into the form.
QuoteFigures computeQuote(QuoteForm& form, const PriceBook& book);

}  // namespace bagquote
