/*
 * Looks up a currency's rate in the book and converts a shown yuan unit price by exact decimal
 * multiplication with the rate's shortest round-trip text, so the factor is the rate exactly as
 * the letter prints it.
 */
#include "report/currency_prices.h"

#include "report/exact_decimal.h"
#include "report/json_writer.h"

namespace bagquote {

const PriceBook::ExchangeRate* findExchangeRate(const PriceBook& book, std::string_view currency) {
    for (const PriceBook::ExchangeRate& rate : book.exchangeRates) {
        if (rate.currency == currency) return &rate;
    }
    return nullptr;
}

std::string exchangeRateText(const PriceBook::ExchangeRate& rate) {
    return roundTripText(rate.perYuan);
}

std::string convertedUnitPriceText(std::string_view unitPriceText,
                                   const PriceBook::ExchangeRate& rate) {
    if (unitPriceText.find('#') != std::string_view::npos) return std::string(unitPriceText);
    return roundedProductText(unitPriceText, exchangeRateText(rate));
}

}  // namespace bagquote
