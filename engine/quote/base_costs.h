#pragma once

#include "engine/form/quote_form.h"
#include "engine/prices/price_book.h"
#include "engine/quote/quote_figures.h"

namespace bagquote {

// The costs of an ordinary bag from its dimensions, before the bag style and the fabric are
// considered, at the book's prices. Later stages replace some of them.

// Fabric area of one bag, the area charge a square metre, and the fabric cost.
void computeFabricCosts(const QuoteForm& form, const PriceBook& book, QuoteFigures& figures);
void computeFixedCharges(const PriceBook& book, QuoteFigures& figures);
// Handle strap and binding tape for one bag.
void computeStrapAndTapeCosts(const QuoteForm& form, const PriceBook& book, QuoteFigures& figures);
// The fabric area of a folding-wallet bag, kept for its style rule.
void computeWalletClothArea(const QuoteForm& form, const PriceBook& book, QuoteFigures& figures);
void computeWidthCharge(const QuoteForm& form, const PriceBook& book, QuoteFigures& figures);
// Fixed totals spread over small orders, charges a bag on larger ones.
void computeSmallRunCharges(const QuoteForm& form, const PriceBook& book, QuoteFigures& figures);

}  // namespace bagquote
