#pragma once

#include "engine/form/quote_form.h"
#include "engine/prices/price_book.h"
#include "engine/quote/quote_figures.h"

namespace bagquote {

// Prices the parts of a bag that its style makes different, at the book's prices. The style text is
// matched byte for byte; a text that names no style changes nothing. Three styles write "0" into
// the side width, one of them also "4" into the front/back colours, and later reads in the run see
// those texts.
void applyStyleRules(QuoteForm& form, const PriceBook& book, QuoteFigures& figures);

}  // namespace bagquote
