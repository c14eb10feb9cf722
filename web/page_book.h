#pragma once

#include <optional>
#include <string>

#include "engine/prices/price_book.h"

namespace bagquote {

// The price book a page quotes with: the built-in one until it is given another. A book is read
// once, when it is first quoted with, not at each quote; the host's copy of the built-in book is
// not read at all, so that a page that has its book starts without reading one.
class PageBook {
public:
    // Takes the book a text holds: "" when taken, else why not (the book held stays).
    std::string use(const std::string& text);

    // Whether the book held is the built-in one, whose version and currencies the page was built
    // with.
    bool holdsBuiltIn() const { return !taken_; }

    const PriceBook& book() const;

private:
    // The book taken, or the built-in one once it was first asked for.
    mutable std::optional<PriceBook> book_;
    bool taken_ = false;
};

}  // namespace bagquote
