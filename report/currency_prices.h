#pragma once

#include <string>
#include <string_view>

#include "engine/prices/price_book.h"

namespace bagquote {

// The book's rate for a currency code, or none: a currency the book lacks is never guessed.
const PriceBook::ExchangeRate* findExchangeRate(const PriceBook& book, std::string_view currency);

// The rate as written into a letter: the shortest decimal that reads back to it ("0.1375").
std::string exchangeRateText(const PriceBook::ExchangeRate& rate);

// A unit price in yuan, as shown, in the rate's currency: the price text times the rate's
// decimal, exactly, rounded half away from zero to the cent. A price that is not a number
// ("1.#INF", "-1.#IND") stays as it is. Totals are then orderTotalText of this text.
std::string convertedUnitPriceText(std::string_view unitPriceText,
                                   const PriceBook::ExchangeRate& rate);

}  // namespace bagquote
