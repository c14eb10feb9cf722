#pragma once

#include "engine/quote_figures.h"
#include "engine/quote_form.h"

namespace bagquote {

// Prices the parts of a bag that its style makes different. The style text is matched byte for
// byte; a text that names no style changes nothing. Three styles write "0" into the side width,
// one of them also "4" into the front/back colours, and later reads in the run see those texts.
void applyStyleRules(QuoteForm& form, QuoteFigures& figures);

}  // namespace bagquote
