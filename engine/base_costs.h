#pragma once

#include "engine/quote_figures.h"
#include "engine/quote_form.h"

namespace bagquote {

// The costs of an ordinary bag from its dimensions, before the bag style and the fabric are
// considered. Later stages replace some of them.

// Fabric area of one bag, the area charge of 0.8 a square metre, and the fabric cost.
void computeFabricCosts(const QuoteForm& form, QuoteFigures& figures);
void computeFixedCharges(QuoteFigures& figures);
// Handle strap and binding tape for one bag.
void computeStrapAndTapeCosts(const QuoteForm& form, QuoteFigures& figures);
// The fabric area of a folding-wallet bag, kept for its style rule.
void computeWalletClothArea(const QuoteForm& form, QuoteFigures& figures);
void computeWidthCharge(const QuoteForm& form, QuoteFigures& figures);
// Fixed costs spread over orders of up to 1000 pieces.
void computeSmallRunCharges(const QuoteForm& form, QuoteFigures& figures);

}  // namespace bagquote
