/*
 * Builds a description of every key by walking a default-constructed book with a visitor that
 * records each key's path, meaning and limits instead of its value, then renders that description
 * as the documentation's Markdown table. KeyCollector instances share one PriceBookDescription and
 * one part-title string by reference, so a part() call changes the title for every key recorded
 * after it, including keys recorded by nested collectors. Nested objects extend the dotted path;
 * list items get a "[]" suffix and carry the list's name. find strips item indexes before
 * matching, and the table writer starts a new heading whenever the part changes.
 */
#include "engine/prices/price_book_description.h"

#include <cctype>

#include "engine/prices/price_book_limits.h"
#include "engine/prices/price_book_texts.h"

namespace bagquote {
namespace {

// Walks a book's keys and writes down what each is.
class KeyCollector {
public:
    // part is a reference to a string owned by describePriceBook, so nested collectors read and
    // write the same current title.
    KeyCollector(PriceBookDescription& description, std::string& part, std::string path,
                 std::string list)
        : description_(description), part_(part), path_(std::move(path)), list_(std::move(list)) {}

    void part(const char* title) { part_ = title; }

    // The value is ignored: only the key, its meaning and its limit are recorded, so any book,
    // even a default one, gives the same description.
    void number(const char* key, double, const KeyMeaning& meaning) {
        add(key, meaning, std::nullopt, numberLimitText(meaning.limit));
    }

    void text(const char* key, const std::string&, BookText kind, const KeyMeaning& meaning) {
        add(key, meaning, kind, bookTextLimitText(kind));
    }

    template <class Part, class Describe>
    void object(const char* key, const Part& part, Describe describe) {
        // The inner collector keeps list_, so the keys of an object nested in a list item still
        // name that list.
        KeyCollector inner(description_, part_, pathOf(key), list_);
        describe(inner, part);
    }

    // A list's keys are those of an item, whether or not the book has any.
    template <class Item, class Describe>
    void list(const char* key, const std::vector<Item>&, std::string_view meaning,
              Describe describe) {
        description_.lists.push_back({part_, pathOf(key), meaning});
        // Item keys get the prefix "printTiers[]" and carry "printTiers" as their list; the table
        // uses that list name to place the list's own row before them.
        KeyCollector inner(description_, part_, pathOf(key) + "[]", pathOf(key));
        // A value-initialized item is walked, so a list that is empty in the book (no exchange
        // rates) still yields its item keys.
        const Item item{};
        describe(inner, item);
    }

private:
    void add(const char* key, const KeyMeaning& meaning, std::optional<BookText> kind,
             std::string limits) {
        // The bond follows the limit words after "; ", so the limits column holds both the
        // number's own limit and its rule against another key.
        if (!meaning.bond.empty()) limits += "; " + std::string(meaning.bond);
        description_.keys.push_back({part_, pathOf(key), list_, key, meaning.unit, meaning.meaning,
                                     kind, meaning.limit, std::move(limits)});
    }

    std::string pathOf(const char* key) const {
        // Top-level keys have no prefix ("invoiceRate"); keys inside an object get its path
        // ("fixedCharges.chargeA").
        return path_.empty() ? std::string(key) : path_ + "." + key;
    }

    PriceBookDescription& description_;
    std::string& part_;
    std::string path_;
    std::string list_;
};

// The path with each item's index taken out: "printTiers[3].rate" as "printTiers[].rate".
std::string withoutIndexes(std::string_view path) {
    std::string plain;
    // Each '[' is copied and the digits after it skipped: "printTiers[3].rate" keeps
    // "printTiers[", drops "3", then copies "].rate".
    for (std::size_t at = 0; at < path.size(); ++at) {
        plain += path[at];
        if (path[at] != '[') continue;
        while (at + 1 < path.size() && std::isdigit(static_cast<unsigned char>(path[at + 1]))) {
            ++at;
        }
    }
    return plain;
}

void addTableRow(std::string& table, std::string_view key, std::string_view meaning,
                 std::string_view unit, std::string_view limits) {
    table += "| `";
    table += key;
    table += "` | ";
    table += meaning;
    table += " | ";
    table += unit;
    table += " | ";
    table += limits;
    table += " |\n";
}

}  // namespace

const KeyDescription* PriceBookDescription::find(std::string_view path) const {
    const std::string plain = withoutIndexes(path);
    // A linear search over all keys; the first key with an equal plain path wins, and nullptr is
    // returned when none matches.
    for (const KeyDescription& key : keys) {
        if (key.path == plain) return &key;
    }
    return nullptr;
}

PriceBookDescription describePriceBook() {
    PriceBookDescription description;
    std::string part;
    KeyCollector collector(description, part, "", "");
    const PriceBook book{};
    visitPriceBook(collector, book);
    return description;
}

std::string priceBookKeyTableMarkdown(const PriceBookDescription& description) {
    std::string table;
    std::string part;
    std::string list;
    for (const KeyDescription& key : description.keys) {
        // A heading and a header row open each run of keys with one part; only the first heading
        // has no blank line before it.
        if (key.part != part) {
            part = key.part;
            table += (table.empty() ? "### " : "\n### ") + part + "\n\n";
            table += "| key | meaning | unit | limits |\n|---|---|---|---|\n";
        }
        // When the keys pass into a different list, that list's row (unit "list", no limits) goes
        // before its first item key; later keys of the same list add no further rows.
        if (!key.list.empty() && key.list != list) {
            for (const ListDescription& each : description.lists) {
                if (each.key == key.list) addTableRow(table, each.key, each.meaning, "list", "");
            }
        }
        list = key.list;
        addTableRow(table, key.path, key.meaning, bookUnitText(key.unit), key.limits);
    }
    return table;
}

}  // namespace bagquote
