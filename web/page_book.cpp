/*
 * Reads a given book's text at once, but builds the built-in book only when first asked for.
 */
#include "web/page_book.h"

#include <utility>

#include "engine/prices/built_in_price_book.h"
#include "engine/prices/price_book_reader.h"

namespace bagquote {

std::string PageBook::use(const std::string& text) {
    // The built-in book's own text is not read; the held book is dropped instead.
    if (text == builtInPriceBookText()) {
        book_.reset();
        taken_ = false;
        return {};
    }
    PriceBookReading reading = readPriceBook(text);
    if (!reading.book) return reading.error;
    book_ = std::move(*reading.book);
    taken_ = true;
    return {};
}

const PriceBook& PageBook::book() const {
    if (!book_) book_ = builtInPriceBook();
    return *book_;
}

}  // namespace bagquote
