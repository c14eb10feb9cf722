// The one description of the book's keys: what the key table and the workbench show, and every
// fault of a book found at once, each at its key.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/prices/built_in_price_book.h"
#include "engine/prices/price_book_description.h"
#include "engine/prices/price_book_rules.h"
#include "engine/prices/price_book_writer.h"

namespace bagquote {
namespace {

// Every key path of an object as written, a list's items' keys once as "list[].key".
void addKeyPaths(const nlohmann::ordered_json& object, const std::string& prefix,
                 std::vector<std::string>& paths) {
    // Walks the items in the order they were written, which ordered_json keeps; a list gives only
    // the keys of its first item, and at(0) throws on an empty list.
    for (const auto& [key, value] : object.items()) {
        const std::string path = prefix + key;
        if (value.is_object()) {
            addKeyPaths(value, path + ".", paths);
        } else if (value.is_array()) {
            addKeyPaths(value.at(0), path + "[].", paths);
        } else {
            paths.push_back(path);
        }
    }
}

// The described paths must equal the written ones in number, spelling and order, and each key
// needs a meaning and a part.
TEST(PriceBookDescriptionTest, DescribesEveryKeyABookIsWrittenWithInItsOrder) {
    PriceBook book = builtInPriceBook();
    // The built-in book has no exchange rates, so one is added; otherwise addKeyPaths would meet
    // an empty list and the rate keys would never appear among the written paths.
    book.exchangeRates = {{"USD", 0.14, "2024-05-01"}};
    const PriceBookDescription description = describePriceBook();
    std::vector<std::string> described;
    for (const KeyDescription& key : description.keys) {
        described.push_back(key.path);
        EXPECT_FALSE(key.meaning.empty()) << key.path;
        EXPECT_FALSE(key.part.empty()) << key.path;
    }
    std::vector<std::string> written;
    addKeyPaths(nlohmann::ordered_json::parse(priceBookJson(book)), "", written);
    EXPECT_EQ(described, written);
}

// find takes a path with a real item index, such as printTiers[7].rate, and gives the description
// all items share; a list by itself, an unknown key or an index that is not a number give nullptr.
TEST(PriceBookDescriptionTest, NamesUnitsAndLimitsAndFindsKeysByTheirPaths) {
    const PriceBookDescription description = describePriceBook();
    struct Expected {
        const char* path;
        const char* unit;
        const char* limits;
        const char* part;
    };
    for (const Expected& expected : {
             Expected{"version", "text", "one line of printable text, 1 to 64 characters",
                      "The book"},
             Expected{"rolls.lengthInCm", "cm", "above 0", "Cutting and materials"},
             Expected{"letter.validDays", "days", "a whole number, at most 3660",
                      "The quote letter"},
             Expected{"printTiers[7].rate", "yuan a colour and bag", "not negative", "Printing"},
             Expected{"printTiers[0].below", "bags", "not negative; above the tier's from",
                      "Printing"},
             Expected{"exchangeRates[2].currency", "currency code",
                      "three upper-case letters; each currency once", "The quote letter"},
             Expected{"flourBag.smallRun.chargeB", "yuan a bag", "not negative",
                      "Flat and flour bags"},
         }) {
        const KeyDescription* key = description.find(expected.path);
        // ASSERT ends the case before the null pointer below would be dereferenced.
        ASSERT_NE(key, nullptr) << expected.path;
        EXPECT_EQ(bookUnitText(key->unit), expected.unit) << expected.path;
        EXPECT_EQ(key->limits, expected.limits) << expected.path;
        EXPECT_EQ(key->part, expected.part) << expected.path;
    }
    EXPECT_EQ(description.find("printTiers"), nullptr);
    EXPECT_EQ(description.find("fixedCharges.chargeC"), nullptr);
    EXPECT_EQ(description.find("printTiers[x].rate"), nullptr);
}

// Every fault is listed, not only the first: faults of single values come first, then breaks in
// the chain of tiers, then a repeated currency, in exactly the expected order.
TEST(PriceBookDescriptionTest, EveryFaultOfABookIsFoundEachAtItsKey) {
    PriceBook book = builtInPriceBook();
    EXPECT_TRUE(priceBookFaults(book).empty());
    book.fixedCharges.chargeB = -0.1;
    book.printTiers[4].from = 5500;   // after 5000: a gap
    book.printTiers[7].from = 6500;   // before 7000, where tier 6 ends: an overlap
    book.printTiers[9].below = 9000;  // below its own from
    // Half a day is not a whole number of days.
    book.letter.validDays = 0.5;
    // Two USD rates, one at 0 per yuan and one with a month that does not exist; the repeat is
    // reported at the second item.
    book.exchangeRates = {{"USD", 0, "2024-05-01"}, {"USD", 0.14, "2024-13-01"}};
    const std::vector<BookFault> expected{
        {"fixedCharges.chargeB", "must not be negative"},
        {"letter.validDays", "must be a whole number of days, at most 3660"},
        {"exchangeRates[0].perYuan", "must be above 0"},
        {"exchangeRates[1].date", "must be a day as YYYY-MM-DD"},
        {"printTiers[4].from", "must equal printTiers[3].below: the tiers leave a gap"},
        {"printTiers[7].from", "must equal printTiers[6].below: the tiers overlap"},
        {"printTiers[9].below", "must be above printTiers[9].from"},
        {"exchangeRates[1].currency", "USD is given twice"},
    };
    EXPECT_EQ(priceBookFaults(book), expected);
    // priceBookRuleFault gives only the first fault, as its path and text joined by a colon.
    EXPECT_EQ(priceBookRuleFault(book), "fixedCharges.chargeB: must not be negative");
}

}  // namespace
}  // namespace bagquote
