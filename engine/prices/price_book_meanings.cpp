/*
 * Maps each BookUnit to the one text that names it wherever units are shown. The switch has a case
 * for every enumerator of BookUnit. The empty view after it is reached only for a value that is
 * none of them.
 */
#include "engine/prices/price_book_meanings.h"

namespace bagquote {

std::string_view bookUnitText(BookUnit unit) {
    switch (unit) {
        case BookUnit::text: return "text";
        case BookUnit::day: return "day";
        // A share is stored as a fraction of the price rather than a percentage, so the text shows
        // how 7 % must be written.
        case BookUnit::share: return "share of the price (0.07 is 7 %)";
        case BookUnit::factor: return "times";
        case BookUnit::yuanPerBag: return "yuan a bag";
        case BookUnit::yuanPerOrder: return "yuan an order";
        case BookUnit::yuanPerRoll: return "yuan a roll";
        case BookUnit::yuanPerSquareMetre: return "yuan a m²";
        case BookUnit::yuanPerKilogram: return "yuan a kg";
        case BookUnit::yuanPerColourAndBag: return "yuan a colour and bag";
        case BookUnit::yuanPerColourAndOrder: return "yuan a colour, for the order";
        case BookUnit::yuanPerSquareCentimetreAndColour:
            return "yuan a cm² and colour, for the order";
        case BookUnit::centimetres: return "cm";
        case BookUnit::bags: return "bags";
        case BookUnit::days: return "days";
        case BookUnit::currencyCode: return "currency code";
        case BookUnit::currencyPerYuan: return "units of the currency a yuan";
    }
    return {};
}

}  // namespace bagquote
