#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prices/price_book_keys.h"
#include "engine/prices/price_book_meanings.h"

namespace bagquote {

// One key of the book as a person is told about it.
struct KeyDescription {
    std::string part;  // the title of the group of keys it belongs to
    // Its path: "fixedCharges.chargeA"; a key of a list's items as "printTiers[].rate".
    std::string path;
    std::string list;  // the list whose items it is part of ("printTiers"), or empty
    std::string key;   // the last part of the path ("rate")
    BookUnit unit;
    std::string_view meaning;
    std::optional<BookText> textKind;  // a text of this kind; none for a number
    NumberLimit limit;                 // a number's own limit
    std::string limits;                // its limit and any bond to another key, in words
};

// A list of the book: its key, the part it belongs to and what its items are.
struct ListDescription {
    std::string part;
    std::string key;
    std::string_view meaning;
};

struct PriceBookDescription {
    std::vector<KeyDescription> keys;  // in the book's order
    std::vector<ListDescription> lists;

    // The key at a path, with or without an item's index ("printTiers[3].rate"); none for a
    // path that is no key of a book.
    const KeyDescription* find(std::string_view path) const;
};

// Every key of a book, described from the one list of keys that the reader and writer walk.
PriceBookDescription describePriceBook();

// The description as the key table of the documentation: a Markdown table a part.
std::string priceBookKeyTableMarkdown(const PriceBookDescription& description);

}  // namespace bagquote
