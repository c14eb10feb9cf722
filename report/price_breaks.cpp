/*
 * Quotes a form at other quantities for the price-break table, and writes order totals from unit
 * price texts. Each break runs runQuote on a MemoryForm copy with only the quantity replaced. It
 * then multiplies the shown price text as an exact decimal, so the total matches the printed
 * price.
 */
#include "report/price_breaks.h"

#include <cmath>
#include <string>

#include "engine/form/memory_form.h"
#include "engine/numbers/text_to_real.h"
#include "report/exact_decimal.h"

namespace bagquote {

std::optional<std::uint64_t> wholeBagQuantity(std::string_view quantityText) {
    const double quantity = textToReal(quantityText);
    // The range test is written negated so that NaN, which fails every comparison, is rejected
    // too. The floor test rejects fractions such as 2.5.
    if (!(quantity >= 1 && quantity <= static_cast<double>(kLargestBreakQuantity)) ||
        std::floor(quantity) != quantity) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(quantity);
}

std::string orderTotalText(std::string_view unitPriceText, std::uint64_t quantity) {
    if (unitPriceText.find('#') != std::string_view::npos) return std::string(unitPriceText);
    const ExactDecimal price = parseDecimalText(unitPriceText);
    const std::string total = withTwoDecimals(multiplyDigits(price.digits, quantity), price.scale);
    // A negative price whose total rounds to zero gets no minus sign: "-0.001" for one bag gives
    // "0.00" rather than "-0.00".
    const bool zero = total.find_first_not_of("0.") == std::string::npos;
    return price.negative && !zero ? "-" + total : total;
}

PriceBreak quotePriceBreak(const QuoteForm& form, const PriceBook& book, std::uint64_t quantity) {
    MemoryForm copy = MemoryForm::copyOf(form);
    copy.setText(TextField::quantity, std::to_string(quantity));
    PriceBreak priceBreak{quantity, runQuote(copy, book), {}};
    priceBreak.orderTotalText = orderTotalText(priceBreak.quote.unitPriceText(), quantity);
    return priceBreak;
}

std::vector<PriceBreak> quotePriceBreaks(const QuoteForm& form, const PriceBook& book,
                                         std::span<const std::uint64_t> quantities) {
    std::vector<PriceBreak> breaks;
    breaks.reserve(quantities.size());
    for (const std::uint64_t quantity : quantities) {
        breaks.push_back(quotePriceBreak(form, book, quantity));
    }
    return breaks;
}

}  // namespace bagquote
