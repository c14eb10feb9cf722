#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/prices/price_book.h"
#include "register/saved_quote.h"

namespace bagquote {

// A saved quote quoted again with another book: the old and new unit price and order total and
// the change of each (new minus old, with its sign: "+0.03", "-1.20", "0.00"; empty where either
// is missing or not a number), and the quote as its next revision would save it.
struct Requote {
    std::string number;
    std::string oldUnitPrice;
    std::string newUnitPrice;
    std::string unitPriceChange;
    std::string oldOrderTotal;
    std::string newOrderTotal;
    std::string orderTotalChange;
    QuoteToSave revision;
};

// Quotes the record's form as entered with the book (`stored` being storedPriceBook of it), for
// the same customer, contact and note.
Requote requote(const QuoteRecord& record, const PriceBook& book,
                std::shared_ptr<const StoredPriceBook> stored);

// `after` minus `before`, both amounts as a quote writes them ("0.96", "1920.00"), exactly, with
// a sign and as many decimals as the longer has; empty when either is no such amount.
std::string amountChange(std::string_view before, std::string_view after);

}  // namespace bagquote
