// The quotes the web tests hold against bagquote-cli but the page never calls: a quote as
// --json writes it, its report text alone and the price breaks as --json --breaks writes them.
// A module of their own beside the page's core, built from the same engine, report and form
// crossing, so that the page ships none of them.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/form/memory_form.h"
#include "report/price_breaks.h"
#include "report/quote_json.h"
#include "report/quote_result.h"
#include "report/report_text.h"
#include "web/page_book.h"
#include "web/page_form_crossing.h"

namespace bagquote {
namespace {

using emscripten::val;

class TestQuotes {
public:
    std::string useBook(const std::string& text) { return book_.use(text); }

    // One quote and its report text: what a press computes, without the price breaks.
    std::string quoteReport(const val& page) const {
        MemoryForm form = formOf(page);
        return reportText(runQuote(form, book_.book()));
    }

    // The quote exactly as bagquote-cli --json writes it.
    std::string quoteJson(const val& page) const {
        MemoryForm form = formOf(page);
        return bagquote::quoteJson(runQuote(form, book_.book()));
    }

    // The price breaks as bagquote-cli --json --breaks writes them, for the quantities as whole
    // numbers separated by commas, as --breaks takes them.
    std::string priceBreaksJson(const val& page, const std::string& quantityList) const {
        std::vector<std::uint64_t> quantities;
        const char* const end = quantityList.data() + quantityList.size();
        for (const char* at = quantityList.data(); at < end;) {
            std::uint64_t quantity = 0;
            at = std::from_chars(at, end, quantity).ptr + 1;
            quantities.push_back(quantity);
        }
        return bagquote::priceBreaksJson(quotePriceBreaks(formOf(page), book_.book(), quantities));
    }

private:
    PageBook book_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(bagquote_test_core) {
    emscripten::class_<TestQuotes>("TestQuotes")
        .constructor<>()
        .function("useBook", &TestQuotes::useBook)
        .function("quoteReport", &TestQuotes::quoteReport)
        .function("quoteJson", &TestQuotes::quoteJson)
        .function("priceBreaksJson", &TestQuotes::priceBreaksJson);
}

}  // namespace bagquote
