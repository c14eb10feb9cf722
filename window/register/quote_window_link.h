#pragma once

#include <functional>

#include "engine/form/quote_form.h"
#include "engine/prices/price_book.h"

namespace bagquote {

// What the register's window asks of the quote window: the book it quotes with now, and to
// fill its form with a saved quote's.
struct QuoteWindowLink {
    std::function<const PriceBook&()> bookInUse;
    std::function<void(const QuoteForm&)> loadForm;
};

}  // namespace bagquote
