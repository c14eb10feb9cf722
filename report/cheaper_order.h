#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/form/quote_form.h"
#include "engine/prices/price_book.h"

namespace bagquote {

// A larger order that costs less in total than the one entered.
struct CheaperOrder {
    std::uint64_t quantity = 0;
    std::string orderTotalText;
    bool operator==(const CheaperOrder&) const = default;
};

// The quantities at which the book's prices change, in whole bags from 1 to
// kLargestBreakQuantity, ascending and each once: for every limit, the first whole quantity at
// it and the first past it (a limit may take its own quantity or start after it).
std::vector<std::uint64_t> priceChangeQuantities(const PriceBook& book);

// For the form's quantity, when it is a whole number of bags: the smallest of the
// priceChangeQuantities above it whose order total is below the entered order's, quoted on
// copies of the form. None when there is no such quantity.
std::optional<CheaperOrder> findCheaperOrder(const QuoteForm& form, const PriceBook& book);

}  // namespace bagquote
