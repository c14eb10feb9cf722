#pragma once

#include "engine/form/quote_form.h"
#include "engine/prices/price_book.h"
#include "engine/quote/quote_figures.h"

namespace bagquote {

// The cutting plan of an order: pieces of fabric to cut and rolls of handle strap and
// binding tape. These figures are reported, never priced, and read fields only.

// The main piece's length and the side pieces' width, count and length.
void computeCutPieces(const QuoteForm& form, const PriceBook& book, QuoteFigures& figures);
// Rolls of handle strap and of binding tape for the whole order.
void computeRolls(const QuoteForm& form, const PriceBook& book, QuoteFigures& figures);
// With side printing, the side fabric is cut as a quarter as many pieces, each four times as wide.
void applySidePrintAdjustment(const QuoteForm& form, QuoteFigures& figures);

}  // namespace bagquote
