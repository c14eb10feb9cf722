/*
 * Checks that a price book's values agree with one another and returns the first fault as a
 * message led by the field's path, or an empty string when there is none. The roll length comes
 * first, then the width charge bounds, then each print tier in index order.
 */
#include "engine/price_book_rules.h"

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
        // Each tier starts where the previous one ends: tiers [0, 100) and [100, 500) pass, while
        // a second tier starting at 120 fails.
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

}  // namespace

std::string priceBookRuleFault(const PriceBook& book) {
    if (!(book.rolls.lengthInCm > 0)) return "rolls.lengthInCm: must be above 0";
    if (book.widthCharge.middleBelow < book.widthCharge.narrowUpTo) {
        return "widthCharge.middleBelow: must not be below widthCharge.narrowUpTo";
    }
    return printTierFault(book);
}

}  // namespace bagquote
