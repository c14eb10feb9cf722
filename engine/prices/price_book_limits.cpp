/*
 * Checks a number of the price book against its NumberLimit and returns a message, or empty when
 * the number passes. It also words the same limits for the key table. Both use one text for the
 * day cap, so the message and the table state the same number.
 */
#include "engine/prices/price_book_limits.h"

#include <cmath>

#include "engine/numbers/real_to_text.h"

namespace bagquote {
namespace {

std::string mostValidDaysText() { return realToText(kMostValidDays); }

}  // namespace

std::string numberFault(double value, NumberLimit limit) {
    if (!std::isfinite(value)) return "must be a finite number";
    // signbit is also set for -0.0, so a negative zero is refused even though it compares equal to
    // 0.
    if (std::signbit(value)) return "must not be negative";
    switch (limit) {
        case NumberLimit::notNegative: return {};
        // Zero would make a roll of no length or turn every price into nothing.
        case NumberLimit::aboveZero: return value > 0 ? std::string() : "must be above 0";
        case NumberLimit::wholeDays:
            // trunc leaves only whole values unchanged: 30 passes, 30.5 fails, and 3660 itself is
            // still allowed.
            if (std::trunc(value) == value && value <= kMostValidDays) return {};
            return "must be a whole number of days, at most " + mostValidDaysText();
    }
    return {};
}

std::string numberLimitText(NumberLimit limit) {
    switch (limit) {
        case NumberLimit::notNegative: return "not negative";
        case NumberLimit::aboveZero: return "above 0";
        case NumberLimit::wholeDays: return "a whole number, at most " + mostValidDaysText();
    }
    return {};
}

}  // namespace bagquote
