#pragma once

#include <string>

#include "engine/form/quote_form.h"
#include "engine/prices/price_book.h"

namespace bagquote {

// What the page's list of saved quotes shows of a form quoted with a book, as a JSON object:
// "unitPrice" (the unit price's text), "styleAndSize" (the style, then width × height × side in
// cm), "quantity" (as the quote left it) and "version" (the book's). The form is quoted on a
// copy: the caller's stays as it is.
std::string savedQuoteSummaryJson(const QuoteForm& form, const PriceBook& book);

}  // namespace bagquote
