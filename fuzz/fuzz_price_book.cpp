// Any bytes as a price book: reading never fails but by refusing, with a one-line reason; a book
// taken writes as JSON that reads back to the same book, and quotes without a fault.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/form/memory_form.h"
#include "engine/prices/price_book_reader.h"
#include "engine/prices/price_book_writer.h"
#include "engine/quote/quote_run.h"
#include "fuzz_check.h"

using namespace bagquote;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PriceBookReading reading = readPriceBook(text);
    if (!reading.book) {
        FUZZ_CHECK(!reading.error.empty());
        FUZZ_CHECK(reading.error.find('\n') == std::string::npos);
        return 0;
    }
    FUZZ_CHECK(reading.error.empty());
    const std::string written = priceBookJson(*reading.book);
    const PriceBookReading again = readPriceBook(written);
    FUZZ_CHECK(again.book && *again.book == *reading.book);
    FUZZ_CHECK(priceBookJson(*again.book) == written);

    // Whatever its figures, a book that passed prices the start form and a laminated one.
    MemoryForm form;
    computeQuote(form, *reading.book);
    form.setFabric(kLaminatedFabric);
    computeQuote(form, *reading.book);
    return 0;
}
