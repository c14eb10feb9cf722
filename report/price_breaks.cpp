#include "report/price_breaks.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/memory_form.h"
#include "engine/text_to_real.h"

namespace bagquote {
namespace {

// A decimal number as its digits and the number of them after the point (negative: zeros
// to append).
struct Decimal {
    bool negative = false;
    std::string digits;
    int scale = 0;
};

// Reads the texts realToFixedText writes: "12.30", "-0.96", "1.5e+013", "1e+013.00".
Decimal parsePriceText(std::string_view text) {
    Decimal decimal;
    if (text.starts_with('-')) {
        decimal.negative = true;
        text.remove_prefix(1);
    }
    const std::size_t exponentAt = std::min(text.find('e'), text.size());
    const std::string_view mantissa = text.substr(0, exponentAt);
    for (const char c : mantissa) {
        if (c != '.') decimal.digits += c;
    }
    const std::size_t point = mantissa.find('.');
    decimal.scale =
        point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    if (exponentAt < text.size()) {
        // "e+013", perhaps followed by the padding ".00".
        std::string_view exponent = text.substr(exponentAt + 1);
        exponent = exponent.substr(0, exponent.find('.'));
        if (exponent.starts_with('+')) exponent.remove_prefix(1);
        int power = 0;
        std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
        decimal.scale -= power;
    }
    return decimal;
}

// digits × factor, for a factor small enough that a digit times it plus a carry fits.
std::string multiplyDigits(const std::string& digits, std::uint64_t factor) {
    std::string product(digits.size() + 20, '0');
    std::uint64_t carry = 0;
    std::size_t out = product.size();
    for (std::size_t i = digits.size(); i-- > 0;) {
        const std::uint64_t value = static_cast<std::uint64_t>(digits[i] - '0') * factor + carry;
        product[--out] = static_cast<char>('0' + value % 10);
        carry = value / 10;
    }
    while (carry > 0) {
        product[--out] = static_cast<char>('0' + carry % 10);
        carry /= 10;
    }
    return product.substr(out);
}

// Rounds half up to two decimals and writes the point.
std::string withTwoDecimals(std::string digits, int scale) {
    if (scale < 2) {
        digits.append(static_cast<std::size_t>(2 - scale), '0');
    } else if (scale > 2) {
        const auto dropped = static_cast<std::size_t>(scale - 2);
        if (digits.size() < dropped + 1) digits.insert(0, dropped + 1 - digits.size(), '0');
        const bool roundUp = digits[digits.size() - dropped] >= '5';
        digits.resize(digits.size() - dropped);
        for (std::size_t i = digits.size(); roundUp && i-- > 0;) {
            if (digits[i] == '9') {
                digits[i] = '0';
                if (i == 0) digits.insert(0, "1");
            } else {
                ++digits[i];
                break;
            }
        }
    }
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    const std::size_t firstKept = std::min(digits.find_first_not_of('0'), digits.size() - 3);
    digits.erase(0, firstKept);
    digits.insert(digits.size() - 2, ".");
    return digits;
}

}  // namespace

std::optional<std::uint64_t> wholeBagQuantity(std::string_view quantityText) {
    const double quantity = textToReal(quantityText);
    if (!(quantity >= 1 && quantity <= static_cast<double>(kLargestBreakQuantity)) ||
        std::floor(quantity) != quantity) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(quantity);
}

std::string orderTotalText(std::string_view unitPriceText, std::uint64_t quantity) {
    if (unitPriceText.find('#') != std::string_view::npos) return std::string(unitPriceText);
    const Decimal price = parsePriceText(unitPriceText);
    const std::string total = withTwoDecimals(multiplyDigits(price.digits, quantity), price.scale);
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
