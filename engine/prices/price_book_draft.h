#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prices/price_book.h"
#include "engine/prices/price_book_rules.h"

namespace bagquote {

// A book being edited value by value: the text typed for each value, each checked as it is
// typed by the reader's own rules, and the book those texts make. Values are named by their
// paths, as a reader's faults name them ("printTiers[3].rate").
class PriceBookDraft {
public:
    explicit PriceBookDraft(PriceBook start);

    // Every value's path, in the order a book is written.
    std::vector<std::string> paths() const;
    // The text of the value at a path as last typed, or as the book writes it; empty for a path
    // that is no value of the book.
    std::string text(std::string_view path) const;
    // Takes the text typed for the value at a path. Returns what is wrong with it alone, as the
    // reader would say it, or empty when the value took it. A path that is no value is refused.
    std::string setText(std::string_view path, std::string_view text);

    // How many items a list of the book ("printTiers", "exchangeRates") has.
    std::size_t itemCount(std::string_view list) const;
    // A new last item: a print tier that starts where the last one ends, as long, at its rate;
    // an exchange rate with nothing filled in yet. Unknown lists are left alone.
    void addItem(std::string_view list);
    // Removes an item; the later items' texts move up with their values.
    void removeItem(std::string_view list, std::size_t index);

    // Everything wrong, each at its path: every text that is not a value of its key, then every
    // fault of the values and rules of the book the other texts make.
    std::vector<BookFault> faults() const;
    // The book as typed, when nothing is wrong: what reading its JSON gives. None otherwise.
    std::optional<PriceBook> book() const;

private:
    void takeTextsOf(const PriceBook& book);

    PriceBook book_;                                         // every value as last typed rightly
    std::map<std::string, std::string, std::less<>> texts_;  // path → text as typed
    std::map<std::string, std::string, std::less<>> textFaults_;  // path → what is wrong
};

}  // namespace bagquote
