#include "web/page_book.h"

#include <utility>

#include "engine/prices/built_in_price_book.h"
#include "engine/prices/price_book_reader.h"

namespace bagquote {

PageBook::PageBook() : book_(builtInPriceBook()) {}

std::string PageBook::use(const std::string& text) {
    PriceBookReading reading = readPriceBook(text);
    if (!reading.book) return reading.error;
    book_ = std::move(*reading.book);
    return {};
}

}  // namespace bagquote
