/*
 * Merges the entered quantity into the standard breaks in their order, before the first break it
 * does not exceed, or last when it exceeds them all.
 */
#include "report/break_quantities.h"

#include "report/price_breaks.h"

namespace bagquote {

BreakQuantities breakQuantitiesFor(std::optional<std::uint64_t> entered) {
    BreakQuantities result;
    for (const std::uint64_t quantity : kStandardBreakQuantities) {
        if (entered && result.enteredIndex < 0 && *entered <= quantity) {
            result.enteredIndex = static_cast<int>(result.quantities.size());
            // When it equals a standard break, it takes that break's slot rather than appearing
            // twice.
            if (*entered < quantity) result.quantities.push_back(*entered);
        }
        result.quantities.push_back(quantity);
    }
    if (entered && result.enteredIndex < 0) {
        result.enteredIndex = static_cast<int>(result.quantities.size());
        result.quantities.push_back(*entered);
    }
    return result;
}

}  // namespace bagquote
