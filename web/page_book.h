#pragma once

#include <string>

#include "engine/prices/price_book.h"

namespace bagquote {

// The price book a page quotes with: the built-in one until it is given another. The book is
// read once, when it is taken, not at each quote.
class PageBook {
public:
    PageBook();

    // Takes the book a text holds: "" when taken, else why not (the book held stays).
    std::string use(const std::string& text);

    const PriceBook& book() const { return book_; }

private:
    PriceBook book_;
};

}  // namespace bagquote
