#include "engine/prices/built_in_price_book.h"

#include <cstdio>
#include <cstdlib>

#include "engine/prices/price_book_reader.h"

namespace bagquote {

PriceBook builtInPriceBook() {
    PriceBookReading reading = readPriceBook(builtInPriceBookText());
    if (!reading.book) {
        // A fault of the build, not of any input: the tests read this book on every build.
        std::fprintf(stderr, "bagquote: the built-in price book: %s\n", reading.error.c_str());
        std::abort();
    }
    return std::move(*reading.book);
}

}  // namespace bagquote
