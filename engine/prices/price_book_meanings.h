#pragma once

#include <string_view>

namespace bagquote {

// What a value of the book is counted in. Each unit has one text, which the key table of the
// documentation and the price workbench both show.
enum class BookUnit {
    text,
    day,
    share,
    factor,
    yuanPerBag,
    yuanPerOrder,
    yuanPerRoll,
    yuanPerSquareMetre,
    yuanPerKilogram,
    yuanPerColourAndBag,
    yuanPerColourAndOrder,
    yuanPerSquareCentimetreAndColour,
    centimetres,
    bags,
    days,
    currencyCode,
    currencyPerYuan,
};

std::string_view bookUnitText(BookUnit unit);

// What a number of the book must be beside finite: every number is also not negative.
enum class NumberLimit {
    notNegative,
    aboveZero,  // a length or rate that nothing could be priced with at 0
    wholeDays,  // a whole number of days, at most kMostValidDays
};

// What one key of the book means: its unit, what it is for in a sentence, the limit of its own
// value and, for a key whose value is bound to another key's, that bond in words (the checks
// themselves are the book's rules).
struct KeyMeaning {
    constexpr KeyMeaning(BookUnit unitOfKey, std::string_view meaningOfKey,
                         NumberLimit limitOfKey = NumberLimit::notNegative,
                         std::string_view bondOfKey = {})
        : unit(unitOfKey), meaning(meaningOfKey), limit(limitOfKey), bond(bondOfKey) {}

    BookUnit unit;
    std::string_view meaning;
    NumberLimit limit;
    std::string_view bond;
};

}  // namespace bagquote
