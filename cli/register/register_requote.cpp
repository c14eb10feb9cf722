/*
 * Runs register requote: prices saved quotes again with the built-in book or the --prices book and
 * shows the old and new prices side by side. It reads the one quote named, or every open quote in
 * pages, and builds a Requote for each. With --save it stores all their revisions in one call
 * before anything is written. The table, or the JSON lines, is built in one string and written
 * only at the end, so after a fault nothing reaches out.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_messages.h"
#include "cli/exit_codes.h"
#include "cli/register/register_access.h"
#include "cli/register/register_commands.h"
#include "cli/register/register_table.h"
#include "engine/prices/built_in_price_book.h"
#include "engine/prices/price_book_reader.h"
#include "register/register_captions.h"
#include "register/register_clock.h"
#include "register/requote.h"
#include "register/saved_quote_json.h"
#include "report/letter_texts.h"
#include "report/quote_letter.h"

namespace bagquote {
namespace {

// How many open quotes are read from the register at a time.
constexpr std::size_t kPageSize = 1000;

// The requote table's columns: the number, the old and new unit price and their change, the
// old and new order total and their change, and with --save the revision saved.
class RequoteColumns {
public:
    // The columns are built from headings_ after it is filled, with the old or new prefix put
    // before each yuan heading.
    RequoteColumns() {
        const YuanBreakHeadings yuan = yuanBreakHeadings(letterTexts(LetterLanguage::chinese));
        headings_ = {std::string(kOldPricePrefix) + yuan.unitPrice,
                     std::string(kNewPricePrefix) + yuan.unitPrice,
                     std::string(kOldPricePrefix) + yuan.orderTotal,
                     std::string(kNewPricePrefix) + yuan.orderTotal};
        columns_ = {{
            {kQuoteNumberHeading, 17, false},
            {headings_[0], 13, true},
            {headings_[1], 13, true},
            {kChangeHeading, 8, true},
            {headings_[2], 12, true},
            {headings_[3], 12, true},
            {kChangeHeading, 10, true},
            {kRevisionHeading, 0, false},
        }};
    }
    RequoteColumns(const RequoteColumns&) = delete;
    RequoteColumns& operator=(const RequoteColumns&) = delete;

    // Without --save, the revision's column is left out.
    std::span<const TableColumn> columns(bool saved) const {
        // With saved false the span drops the last column, leaving 7 of the 8.
        return std::span<const TableColumn>(columns_).first(columns_.size() - (saved ? 0 : 1));
    }

private:
    std::array<std::string, 4> headings_;
    std::array<TableColumn, 8> columns_{};
};

std::string requoteLine(const RequoteColumns& table, const Requote& requote,
                        const std::optional<std::string>& revision) {
    const std::array<std::string, 8> cells{requote.number,           requote.oldUnitPrice,
                                           requote.newUnitPrice,     requote.unitPriceChange,
                                           requote.oldOrderTotal,    requote.newOrderTotal,
                                           requote.orderTotalChange, revision.value_or("")};
    // Whether a revision is present picks the 8-column or the 7-column layout.
    return tableLine(table.columns(revision.has_value()), cells);
}

// The quotes to requote: the one named, or every open one.
Outcome<std::vector<QuoteRecord>> quotesToRequote(QuoteRegister& quotes,
                                                  const RegisterRequest& request) {
    if (request.number) {
        Outcome<SavedQuote> quote = quotes.find(*request.number);
        if (!quote) return quote.fault();
        return std::vector<QuoteRecord>{std::move(quote->record)};
    }
    // Open quotes are listed oldest saved first, so the requote follows the order they were saved
    // in.
    QuoteFilter open;
    open.openOnly = true;
    ListPage page;
    page.order = ListOrder::savedAt;
    page.descending = false;
    page.limit = kPageSize;
    std::vector<QuoteRecord> records;
    for (;;) {
        Outcome<std::vector<QuoteRecord>> more = quotes.list(open, page);
        if (!more) return more.fault();
        const std::size_t count = more->size();
        // The cursor moves only when the page had records, so back() is never called on an empty
        // page.
        if (count > 0) page.after = more->back().position();
        records.insert(records.end(), std::make_move_iterator(more->begin()),
                       std::make_move_iterator(more->end()));
        // A short page, an empty one included, ends the walk; all pages are gathered before any
        // quote is requoted.
        if (count < page.limit) return records;
    }
}

}  // namespace

int requoteQuotes(QuoteRegister& quotes, const RegisterRequest& request, std::ostream& out,
                  std::ostream& err) {
    // The built-in book is the default. A readable --prices book replaces it, and an unreadable
    // one stops with the usage code before the register is read.
    std::optional<PriceBook> book = builtInPriceBook();
    if (request.pricesPath) {
        PriceBookReading reading = readPriceBookFile(*request.pricesPath);
        if (!reading.book) {
            writeMessage(err, {reading.error});
            return kExitUsageError;
        }
        book = std::move(reading.book);
    }
    Outcome<std::vector<QuoteRecord>> records = quotesToRequote(quotes, request);
    if (!records) return reportRegisterFault(records.fault(), err);
    // One stored copy of the book is shared by every requote.
    const auto stored = std::make_shared<const StoredPriceBook>(storedPriceBook(*book));
    std::vector<Requote> requotes;
    requotes.reserve(records->size());
    for (const QuoteRecord& record : *records) requotes.push_back(requote(record, *book, stored));
    // One empty revision slot per requote, filled only when revisions are saved.
    std::vector<std::optional<std::string>> revisions(requotes.size());
    if (request.save) {
        std::vector<Revision> toSave;
        toSave.reserve(requotes.size());
        for (Requote& quote : requotes) toSave.push_back({quote.number, quote.revision});
        // All revisions go in one call with one timestamp, and on a fault nothing is printed. The
        // returned numbers are placed by index, matching the order of toSave.
        Outcome<std::vector<std::string>> saved = quotes.saveRevisions(toSave, registerNow());
        if (!saved) return reportRegisterFault(saved.fault(), err);
        for (std::size_t index = 0; index < saved->size(); ++index)
            revisions[index] = (*saved)[index];
    }
    const RequoteColumns table;
    std::string text;
    // The headings follow --save: the revision column shows only when revisions were saved.
    if (!request.json) text += tableHeadings(table.columns(request.save));
    for (std::size_t index = 0; index < requotes.size(); ++index) {
        text += request.json ? requoteJson(requotes[index], revisions[index]) + "\n"
                             : requoteLine(table, requotes[index], revisions[index]);
    }
    out << text;
    return kExitDone;
}

}  // namespace bagquote
