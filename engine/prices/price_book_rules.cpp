#include "engine/prices/price_book_rules.h"

#include <cmath>
#include <cstddef>

namespace bagquote {
namespace {

std::string tierPath(std::size_t index, const char* key) {
    return "printTiers[" + std::to_string(index) + "]." + key;
}

std::string printTierFault(const PriceBook& book) {
    const auto& tiers = book.printTiers;
    for (std::size_t index = 0; index < tiers.size(); ++index) {
        if (index == 0 && tiers[0].from < book.printing.smallOrderUpTo) {
            return tierPath(0, "from") +
                   ": must not be below printing.smallOrderUpTo, whose orders print by the "
                   "colour";
        }
        if (index > 0 && tiers[index].from != tiers[index - 1].below) {
            return tierPath(index, "from") + ": must equal " + tierPath(index - 1, "below") +
                   ", so that the tiers leave no gap and do not overlap";
        }
        if (!(tiers[index].below > tiers[index].from)) {
            return tierPath(index, "below") + ": must be above " + tierPath(index, "from");
        }
    }
    return {};
}

std::string ratePath(std::size_t index, const char* key) {
    return "exchangeRates[" + std::to_string(index) + "]." + key;
}

// The longest validity a letter may state: ten years.
constexpr double kMostValidDays = 3660;

std::string letterFault(const PriceBook& book) {
    const double days = book.letter.validDays;
    if (std::trunc(days) != days || days > kMostValidDays) {
        return "letter.validDays: must be a whole number of days, at most 3660";
    }
    const auto& rates = book.exchangeRates;
    for (std::size_t index = 0; index < rates.size(); ++index) {
        // Zero would turn every price into nothing; the reader has refused negatives.
        if (!(rates[index].perYuan > 0)) return ratePath(index, "perYuan") + ": must be above 0";
        for (std::size_t earlier = 0; earlier < index; ++earlier) {
            if (rates[earlier].currency == rates[index].currency) {
                return ratePath(index, "currency") + ": " + rates[index].currency +
                       " is given twice";
            }
        }
    }
    return {};
}

}  // namespace

std::string priceBookRuleFault(const PriceBook& book) {
    if (!(book.rolls.lengthInCm > 0)) return "rolls.lengthInCm: must be above 0";
    if (book.widthCharge.middleBelow < book.widthCharge.narrowUpTo) {
        return "widthCharge.middleBelow: must not be below widthCharge.narrowUpTo";
    }
    if (std::string fault = printTierFault(book); !fault.empty()) return fault;
    return letterFault(book);
}

}  // namespace bagquote
