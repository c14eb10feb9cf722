#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/form/memory_form.h"
#include "register/detail_texts.h"
#include "register/quote_status.h"
#include "register/stored_price_book.h"
#include "report/letter_texts.h"

namespace bagquote {

// Times in the register: whole seconds, UTC.
using RegisterTime = std::chrono::sys_seconds;

// The letter printed when a quote was saved: its language, its currency beside the yuan (none:
// yuan only) and its date. Its reference is the quote's number.
struct LetterRecord {
    LetterLanguage language = LetterLanguage::chinese;
    std::optional<std::string> currency;
    std::string date;  // YYYY-MM-DD
    bool operator==(const LetterRecord&) const = default;
};

// A quote on its way into the register: the form as entered, whom it is for, the figures and
// report of its quote and the book that priced it. quoteToSave makes one from a form.
struct QuoteToSave {
    MemoryForm form;
    CustomerDetails details;
    std::string unitPrice;   // as the report shows it: "0.96"
    std::string orderTotal;  // "1920.00"; empty when the quantity is no whole number of bags
    std::string report;      // as the report box shows it, CR LF between the lines
    std::shared_ptr<const StoredPriceBook> book;
    std::optional<LetterRecord> letter;  // where a letter is printed with the save
};

// Quotes the form as entered with the book, on a copy, and makes what the register saves of it.
QuoteToSave quoteToSave(const QuoteForm& asEntered, const PriceBook& book,
                        std::shared_ptr<const StoredPriceBook> stored, CustomerDetails details);

// What a quote shows where it is listed: its status, or "expired" for an open one past its date.
enum class ShownStatus {
    draft,
    sent,
    won,
    lost,
    cancelled,
    expired,
};

// The word the command line prints and takes for what a quote shows, and the window's caption.
std::string_view shownStatusWord(ShownStatus status);
std::string_view shownStatusCaption(ShownStatus status);
std::optional<ShownStatus> shownStatusNamed(std::string_view word);

// Where a quote stands in the order of saving: a list newest (or oldest) first goes on after it.
struct ListPosition {
    RegisterTime savedAt;
    std::int64_t row = 0;  // the register's own id of the quote's row, which breaks ties
};

// A saved quote as a list shows it: everything but its report, its book's text and its history.
struct QuoteRecord {
    std::string number;                     // "BQ-2026-000123" or "BQ-2026-000123-r2"
    std::optional<std::string> revisionOf;  // the number this one revises
    RegisterTime savedAt;
    CustomerDetails details;
    MemoryForm form;  // as entered
    std::string unitPrice;
    std::string orderTotal;  // empty: none
    std::string bookVersion;
    std::string bookDate;
    std::string bookDigest;
    std::string validUntil;  // YYYY-MM-DD: the book's letter.validDays after the quote's date
    QuoteStatus status = QuoteStatus::draft;
    std::string statusReason;
    std::optional<LetterRecord> letter;
    std::int64_t row = 0;  // the register's own id of its row

    ListPosition position() const { return {savedAt, row}; }
    // Open and past its valid-until date on `today` (YYYY-MM-DD, local).
    bool expiredOn(std::string_view today) const;
    ShownStatus shownOn(std::string_view today) const;
};

// One change of a quote's status; the first is the draft it was saved as.
struct StatusChange {
    RegisterTime at;
    QuoteStatus status = QuoteStatus::draft;
    std::string reason;
};

// A saved quote whole: what it showed and printed, the very book that priced it and its history.
struct SavedQuote {
    QuoteRecord record;
    std::string report;
    std::string bookText;  // as the writer wrote it; readPriceBook reads it back
    std::vector<StatusChange> history;
};

// What a list asks for: every condition given must hold.
struct QuoteFilter {
    std::string customer;  // a part of the customer's name, ASCII letters in any case
    std::string anyText;   // a part of the customer's name, the number or the note
    std::optional<ShownStatus> status;
    std::optional<std::string> from;  // saved on or after this local day, YYYY-MM-DD
    std::optional<std::string> to;    // saved on or before this local day
    bool openOnly = false;            // draft or sent, and no later revision of its number
    std::string today;                // the local day that "expired" is judged on, YYYY-MM-DD
};

// The column a list is sorted by; ties go by the order of saving.
enum class ListOrder {
    savedAt,
    number,
    customer,
    quantity,
    unitPrice,
    orderTotal,
    status,
    validUntil,
};

// A part of a list: `limit` quotes from the `offset`th in the list's order. A list in the order
// of saving may instead go on `after` the last quote of the page before, which costs the same
// however far it has come (an offset is counted from the start each time).
struct ListPage {
    ListOrder order = ListOrder::savedAt;
    bool descending = true;  // newest first, by default
    std::size_t offset = 0;
    std::size_t limit = 100;
    std::optional<ListPosition> after;  // with ListOrder::savedAt only
};

}  // namespace bagquote
