/*
 * Looks for a larger order that costs less in total. It gathers every quantity where one of the
 * book's charges or rates changes, prices copies of the form at each such quantity above the
 * entered one in ascending order, and compares the exact two-decimal totals. The first cheaper
 * total found is returned.
 */
#include "report/cheaper_order.h"

#include <algorithm>
#include <cmath>

#include "report/exact_decimal.h"
#include "report/price_breaks.h"

namespace bagquote {
namespace {

// Every quantity of the book at which a charge or rate changes.
std::vector<double> quantityLimits(const PriceBook& book) {
    std::vector<double> limits{
        book.smallRunCharges.upTo,  book.printing.smallOrderUpTo,        book.flatBag.largeRunFrom,
        book.flourBag.largeRunFrom, book.laminated.noSmallRunChargeFrom,
    };
    for (const PriceBook::PrintTier& tier : book.printTiers) {
        limits.push_back(tier.from);
        limits.push_back(tier.below);
    }
    return limits;
}

}  // namespace

std::vector<std::uint64_t> priceChangeQuantities(const PriceBook& book) {
    constexpr auto kLargest = static_cast<double>(kLargestBreakQuantity);
    std::vector<std::uint64_t> quantities;
    for (const double limit : quantityLimits(book)) {
        // ceil gives the limit's own quantity, floor + 1 the first past it: a limit of 500 gives
        // 500 and 501, and one of 499.5 gives 500 twice, which the unique below merges.
        for (const double quantity : {std::ceil(limit), std::floor(limit) + 1}) {
            if (quantity >= 1 && quantity <= kLargest) {
                quantities.push_back(static_cast<std::uint64_t>(quantity));
            }
        }
    }
    std::sort(quantities.begin(), quantities.end());
    quantities.erase(std::unique(quantities.begin(), quantities.end()), quantities.end());
    return quantities;
}

std::optional<CheaperOrder> findCheaperOrder(const QuoteForm& form, const PriceBook& book) {
    const std::optional<std::uint64_t> entered = wholeBagQuantity(form.text(TextField::quantity));
    if (!entered) return std::nullopt;
    const std::string enteredTotal = quotePriceBreak(form, book, *entered).orderTotalText;
    for (const std::uint64_t quantity : priceChangeQuantities(book)) {
        // Only larger orders count, and the ascending order makes the first hit the smallest such
        // quantity.
        if (quantity <= *entered) continue;
        PriceBreak larger = quotePriceBreak(form, book, quantity);
        if (amountIsBelow(larger.orderTotalText, enteredTotal)) {
            return CheaperOrder{quantity, std::move(larger.orderTotalText)};
        }
    }
    return std::nullopt;
}

}  // namespace bagquote
