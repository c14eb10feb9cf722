/*
 * Writes a PriceBook as JSON through visitPriceBook, the same walk the reader and the rules use.
 * Each BookWriter fills one ordered_json object, and nested objects and list items get writers of
 * their own. Keys keep the order in which the walk names them. Every number goes through
 * numberJson, which bookNumberText also uses, so single numbers are written the same way as in the
 * book.
 */
#include "engine/prices/price_book_writer.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prices/price_book_keys.h"

namespace bagquote {
namespace {

using nlohmann::ordered_json;

// Below this every whole number is exact as a double, and written as the integer it is.
constexpr double kExactWholeNumbers = 9007199254740992.0;  // 2^53

// Whole numbers without a point, every other number in the fewest digits that read back to it.
ordered_json numberJson(double value) {
    // Example: 12.0 becomes the integer 12; 0.095 stays a double; 1e300 is whole but above 2^53 in
    // magnitude, so it stays a double and is written as "1e+300".
    if (std::trunc(value) == value && std::fabs(value) < kExactWholeNumbers) {
        return static_cast<std::int64_t>(value);
    }
    return value;
}

class BookWriter {
public:
    explicit BookWriter(ordered_json& object) : object_(object) {}

    void part(const char*) {}

    void number(const char* key, double value, const KeyMeaning&) {
        object_[key] = numberJson(value);
    }

    void text(const char* key, const std::string& value, BookText, const KeyMeaning&) {
        object_[key] = value;
    }

    template <class Part, class Describe>
    void object(const char* key, const Part& part, Describe describe) {
        // Assignment creates the member in walk order, and the reference then lets the nested
        // writer fill it in place.
        ordered_json& member = object_[key] = ordered_json::object();
        BookWriter writer(member);
        describe(writer, part);
    }

    template <class Item, class Describe>
    void list(const char* key, const std::vector<Item>& items, std::string_view,
              Describe describe) {
        ordered_json& member = object_[key] = ordered_json::array();
        for (const Item& item : items) {
            ordered_json element = ordered_json::object();
            BookWriter writer(element);
            describe(writer, item);
            member.push_back(std::move(element));
        }
    }

private:
    ordered_json& object_;
};

}  // namespace

std::string bookNumberText(double value) { return numberJson(value).dump(); }

std::string priceBookJson(const PriceBook& book) {
    ordered_json document = ordered_json::object();
    BookWriter writer(document);
    visitPriceBook(writer, book);
    // dump(2) indents by two blanks, and the final line break ends the text with a newline.
    return document.dump(2) + "\n";
}

}  // namespace bagquote
