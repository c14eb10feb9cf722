/*
 * Holds a price book under edit: the text last typed for each value, the fault of each text that
 * was refused, and a book holding the last accepted value of every key. ValueWalker walks the
 * shared key list over a mutable book and hands each value's path and address to a function, so
 * setText finds a value by its path and writes into it directly. takeTextsOf fills a text only for
 * a path that has none yet, so typed texts survive when items are added. Removing an item
 * renumbers both text maps so texts stay with their values. faults() gives text faults before the
 * book's own faults, and book() yields a book only when there are no faults.
 */
#include "engine/prices/price_book_draft.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "engine/prices/json_document.h"
#include "engine/prices/price_book_keys.h"
#include "engine/prices/price_book_limits.h"
#include "engine/prices/price_book_reader.h"
#include "engine/prices/price_book_texts.h"
#include "engine/prices/price_book_writer.h"

namespace bagquote {
namespace {

// One value of a book, found by its path.
struct BookValue {
    // Exactly one of number or text is set for any value; kind is used only for a text, and limit
    // only for a number.
    double* number = nullptr;
    std::string* text = nullptr;
    BookText kind = BookText::version;
    NumberLimit limit = NumberLimit::notNegative;
};

// Walks a book's values with their paths, handing each to a function.
class ValueWalker {
public:
    using Visit = std::function<void(const std::string& path, const BookValue& value)>;

    ValueWalker(const Visit& visit, std::string path) : visit_(visit), path_(std::move(path)) {}

    void part(const char*) {}

    void number(const char* key, double& value, const KeyMeaning& meaning) {
        // The pointer is to the walked book's own member, so it stays valid only while that book
        // lives and its lists are not resized.
        visit_(pathOf(key), {&value, nullptr, BookText::version, meaning.limit});
    }

    void text(const char* key, std::string& value, BookText kind, const KeyMeaning&) {
        visit_(pathOf(key), {nullptr, &value, kind, NumberLimit::notNegative});
    }

    template <class Part, class Describe>
    void object(const char* key, Part& part, Describe describe) {
        ValueWalker inner(visit_, pathOf(key));
        describe(inner, part);
    }

    template <class Item, class Describe>
    void list(const char* key, std::vector<Item>& items, std::string_view, Describe describe) {
        for (std::size_t index = 0; index < items.size(); ++index) {
            // Unlike the describer, this walker visits each real item, and its paths carry the
            // index: "printTiers[2].rate".
            ValueWalker inner(visit_, pathOf(key) + "[" + std::to_string(index) + "]");
            describe(inner, items[index]);
        }
    }

private:
    std::string pathOf(const char* key) const {
        return path_.empty() ? std::string(key) : path_ + "." + key;
    }

    // Held by reference: a walker must not outlive the function it was given, which walkValues
    // keeps alive for the whole walk.
    const Visit& visit_;
    std::string path_;
};

void walkValues(PriceBook& book, const ValueWalker::Visit& visit) {
    ValueWalker walker(visit, "");
    visitPriceBook(walker, book);
}

// A number typed for the book, read as the book's JSON holds numbers; what is wrong, or empty.
std::string readNumber(std::string_view text, NumberLimit limit, double& value) {
    // The typed text must be one whole JSON document that is a number, so "12", "0.095" and "1e3"
    // pass, while "12 yuan", an empty text or a quoted "12" fail.
    const JsonDocument document = parseJsonDocument(text);
    if (!document.error.empty() || !document.value.is_number()) {
        return "must be a number such as 12 or 0.095";
    }
    value = document.value.get<double>();
    // Once parsed, the number must also meet its key's own limit; numberFault gives the fault, or
    // empty when the number meets it.
    return numberFault(value, limit);
}

// The item's index in a path of a list: "printTiers[3].rate" of "printTiers" is 3.
std::optional<std::size_t> itemIndexOf(std::string_view path, std::string_view list) {
    // The list name must be followed directly by '[': "printTiers[3].rate" with "printTiers" gives
    // 3, and "exchangeRates[12].date" with "exchangeRates" gives 12.
    if (!path.starts_with(list) || path.size() <= list.size() || path[list.size()] != '[') {
        return std::nullopt;
    }
    std::size_t index = 0;
    std::size_t at = list.size() + 1;
    for (; at < path.size() && std::isdigit(static_cast<unsigned char>(path[at])); ++at) {
        index = index * 10 + static_cast<std::size_t>(path[at] - '0');
    }
    return index;
}

std::string withItemIndex(std::string_view path, std::string_view list, std::size_t index) {
    // Everything before the first ']' is replaced with the list name and the new index:
    // "printTiers[3].rate" with index 2 becomes "printTiers[2].rate".
    const std::size_t close = path.find(']');
    return std::string(list) + "[" + std::to_string(index) + std::string(path.substr(close));
}

// Moves the entries of the list's items after `removed` one place up, dropping the removed one.
void moveItemsUp(std::map<std::string, std::string, std::less<>>& entries, std::string_view list,
                 std::size_t removed) {
    // A new map is built rather than renaming keys in place, because renaming [3] to [2] while [2]
    // is still present would collide with the entry being moved.
    std::map<std::string, std::string, std::less<>> kept;
    for (auto& [path, value] : entries) {
        const std::optional<std::size_t> index = itemIndexOf(path, list);
        if (!index) {
            kept.emplace(path, std::move(value));
        } else if (*index > removed) {
            kept.emplace(withItemIndex(path, list, *index - 1), std::move(value));
        } else if (*index < removed) {
            kept.emplace(path, std::move(value));
        }
    }
    entries = std::move(kept);
}

}  // namespace

PriceBookDraft::PriceBookDraft(PriceBook start) : book_(std::move(start)) { takeTextsOf(book_); }

void PriceBookDraft::takeTextsOf(const PriceBook& book) {
    // walkValues needs a mutable book, so it walks a copy; only paths and formatted values leave
    // the walk, so the copy's pointers are never used after it ends.
    PriceBook copy = book;
    walkValues(copy, [&](const std::string& path, const BookValue& value) {
        // Existing texts are kept, so a refused text is not overwritten by its value's last
        // accepted form; only new paths, such as a new item's, get a text.
        if (texts_.find(path) != texts_.end()) return;
        texts_[path] = value.number != nullptr ? bookNumberText(*value.number) : *value.text;
    });
}

std::vector<std::string> PriceBookDraft::paths() const {
    std::vector<std::string> paths;
    PriceBook copy = book_;
    walkValues(copy, [&](const std::string& path, const BookValue&) { paths.push_back(path); });
    return paths;
}

std::string PriceBookDraft::text(std::string_view path) const {
    const auto found = texts_.find(path);
    return found == texts_.end() ? std::string() : found->second;
}

std::string PriceBookDraft::setText(std::string_view path, std::string_view text) {
    std::optional<BookValue> found;
    // found keeps a pointer into book_ itself; nothing resizes book_ between the walk and the
    // write below, so the pointer still holds.
    walkValues(book_, [&](const std::string& each, const BookValue& value) {
        if (each == path) found = value;
    });
    // An unknown path changes neither the texts nor the faults.
    if (!found) return "is not a key of a price book";
    std::string fault;
    if (found->number != nullptr) {
        double value = 0;
        fault = readNumber(text, found->limit, value);
        // When the text is refused, book_ keeps the value's last accepted number.
        if (fault.empty()) *found->number = value;
    } else {
        fault = std::string(bookTextFault(text, found->kind));
        if (fault.empty()) *found->text = std::string(text);
    }
    // The text is kept whether or not it was accepted, so text() shows what was typed.
    texts_[std::string(path)] = std::string(text);
    if (fault.empty()) {
        textFaults_.erase(std::string(path));
    } else {
        textFaults_[std::string(path)] = fault;
    }
    return fault;
}

std::size_t PriceBookDraft::itemCount(std::string_view list) const {
    // Only these two lists exist; any other name has no items, so removeItem ignores it.
    if (list == "printTiers") return book_.printTiers.size();
    if (list == "exchangeRates") return book_.exchangeRates.size();
    return 0;
}

void PriceBookDraft::addItem(std::string_view list) {
    if (list == "printTiers") {
        // The first tier is {0, 1, 0}; after a last tier {500, 1000, 0.2} the new one is {1000,
        // 1500, 0.2}.
        PriceBook::PrintTier tier{0, 1, 0};
        if (!book_.printTiers.empty()) {
            const PriceBook::PrintTier& last = book_.printTiers.back();
            tier = {last.below, last.below + (last.below - last.from), last.rate};
        }
        book_.printTiers.push_back(tier);
    } else if (list == "exchangeRates") {
        book_.exchangeRates.push_back({});
    } else {
        return;
    }
    // Only the new item's paths lack texts, so only they are filled; earlier typed texts stay.
    takeTextsOf(book_);
}

void PriceBookDraft::removeItem(std::string_view list, std::size_t index) {
    // An index past the end, or an unknown list (count 0), is ignored.
    if (index >= itemCount(list)) return;
    if (list == "printTiers") {
        book_.printTiers.erase(book_.printTiers.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
        // Only exchangeRates can reach here, since itemCount is non-zero for no other list besides
        // printTiers.
        book_.exchangeRates.erase(book_.exchangeRates.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // Both maps are renumbered alike: removing tier 1 of 3 drops the texts of [1] and moves those
    // of [2] to [1].
    moveItemsUp(texts_, list, index);
    moveItemsUp(textFaults_, list, index);
}

std::vector<BookFault> PriceBookDraft::faults() const {
    std::vector<BookFault> faults;
    // Walking paths() puts the text faults in the book's key order.
    for (const std::string& path : paths()) {
        if (const auto fault = textFaults_.find(path); fault != textFaults_.end()) {
            faults.push_back({path, fault->second});
        }
    }
    // A value whose text is wrong keeps its last good value, whose faults would mislead.
    for (BookFault& fault : priceBookFaults(book_)) {
        if (textFaults_.find(fault.path) == textFaults_.end()) faults.push_back(std::move(fault));
    }
    return faults;
}

std::optional<PriceBook> PriceBookDraft::book() const {
    if (!faults().empty()) return std::nullopt;
    // The book is written to JSON and read back, so the result is what reading that JSON gives;
    // faults() was checked as empty first.
    return readPriceBook(priceBookJson(book_)).book;
}

}  // namespace bagquote
