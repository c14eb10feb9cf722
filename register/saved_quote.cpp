/*
 * Builds what the register saves of a quote and maps shown statuses to their words and captions.
 * quoteToSave keeps one copy of the form as entered and runs the quote on a second copy, then
 * takes the unit price, order total and report text from the result. The shown-status table is
 * built at compile time from the quote-status table plus an expired row, so a ShownStatus value
 * indexes its row directly.
 */
#include "register/saved_quote.h"

#include <array>
#include <utility>

#include "report/price_breaks.h"
#include "report/quote_result.h"
#include "report/report_text.h"

namespace bagquote {
namespace {

struct ShownStatusRow {
    ShownStatus shown;
    std::string_view word;
    std::string_view caption;
};

// The statuses' own words, then "expired", in the order of ShownStatus.
constexpr std::array<ShownStatusRow, kQuoteStatusRows.size() + 1> kShownStatusRows = [] {
    std::array<ShownStatusRow, kQuoteStatusRows.size() + 1> rows{};
    for (std::size_t index = 0; index < kQuoteStatusRows.size(); ++index) {
        // The cast makes each row's shown status equal to its index, which holds only while
        // ShownStatus lists the statuses in kQuoteStatusRows' order.
        rows[index] = {static_cast<ShownStatus>(index), kQuoteStatusRows[index].word,
                       kQuoteStatusRows[index].caption};
    }
    rows.back() = {ShownStatus::expired, kExpiredWord, kExpiredCaption};
    return rows;
}();
// Checks that expired comes last, right after one shown status for each status row.
static_assert(static_cast<std::size_t>(ShownStatus::expired) == kQuoteStatusRows.size(),
              "a shown status for each status, then expired");

}  // namespace

QuoteToSave quoteToSave(const QuoteForm& asEntered, const PriceBook& book,
                        std::shared_ptr<const StoredPriceBook> stored, CustomerDetails details) {
    QuoteToSave quote;
    quote.form = MemoryForm::copyOf(asEntered);
    // runQuote gets its own copy, so quote.form stays exactly as entered.
    MemoryForm run = MemoryForm::copyOf(asEntered);
    const QuoteResult result = runQuote(run, book);
    quote.unitPrice = result.unitPriceText();
    const std::optional<std::uint64_t> quantity =
        wholeBagQuantity(asEntered.text(TextField::quantity));
    // A quantity that is no whole number of bags leaves orderTotal empty.
    if (quantity) quote.orderTotal = orderTotalText(quote.unitPrice, *quantity);
    quote.report = reportText(result);
    quote.book = std::move(stored);
    quote.details = std::move(details);
    return quote;
}

std::string_view shownStatusWord(ShownStatus status) {
    return kShownStatusRows[static_cast<std::size_t>(status)].word;
}

std::string_view shownStatusCaption(ShownStatus status) {
    return kShownStatusRows[static_cast<std::size_t>(status)].caption;
}

std::optional<ShownStatus> shownStatusNamed(std::string_view word) {
    for (const ShownStatusRow& row : kShownStatusRows) {
        // An exact, case-sensitive match on the word; a word not in the table gives none.
        if (row.word == word) return row.shown;
    }
    return std::nullopt;
}

// Only a status whose row is open can expire, and a quote is still valid on its valid-until day
// itself.
bool QuoteRecord::expiredOn(std::string_view today) const {
    // Both dates are YYYY-MM-DD, whose order is that of their texts.
    return statusRow(status).open && validUntil < today;
}

ShownStatus QuoteRecord::shownOn(std::string_view today) const {
    // Expired takes precedence; otherwise the stored status is cast, relying on the shared order
    // of the two enums.
    return expiredOn(today) ? ShownStatus::expired : static_cast<ShownStatus>(status);
}

}  // namespace bagquote
