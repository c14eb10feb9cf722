/*
 * Runs the register's list and export commands. Both copy the request's filter, set its day to
 * today's local date, and walk the register page by page through eachPage, which stops on a fault
 * or at the first short page. list writes an aligned table under a heading line, or one JSON line
 * per record. export writes CSV to out or to an output file, and commits that file only when every
 * page was read.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_messages.h"
#include "cli/exit_codes.h"
#include "cli/output_file.h"
#include "cli/register/register_access.h"
#include "cli/register/register_commands.h"
#include "cli/register/register_table.h"
#include "engine/form/field_table.h"
#include "register/register_captions.h"
#include "register/register_clock.h"
#include "register/register_csv.h"
#include "register/saved_quote_json.h"
#include "report/letter_texts.h"
#include "report/quote_letter.h"

namespace bagquote {
namespace {

// How many quotes are read from the register at a time.
constexpr std::size_t kPageSize = 1000;

// Calls `write` with each page of the list in turn; the exit code.
template <class Write>
int eachPage(QuoteRegister& quotes, const QuoteFilter& filter, std::ostream& err, Write write) {
    // Pages follow the register's default order; each next page starts after the last record's
    // position.
    ListPage page;
    page.limit = kPageSize;
    for (;;) {
        Outcome<std::vector<QuoteRecord>> records = quotes.list(filter, page);
        if (!records) return reportRegisterFault(records.fault(), err);
        write(*records);
        // A page shorter than the limit is the last. When the count comes out exact, one more
        // request returns an empty page that ends the loop; e.g. 2000 records give pages of 1000,
        // 1000, then 0.
        if (records->size() < page.limit) return kExitDone;
        page.after = records->back().position();
    }
}

// The list's columns; the amounts' headings are the price-break table's, with their units.
class ListColumns {
public:
    // yuan_ is declared before columns_, so it is initialized first and its headings are ready
    // when columns_ is built from them.
    ListColumns() : yuan_(yuanBreakHeadings(letterTexts(LetterLanguage::chinese))) {}
    ListColumns(const ListColumns&) = delete;
    ListColumns& operator=(const ListColumns&) = delete;

    const std::array<TableColumn, 8>& columns() const { return columns_; }

private:
    YuanBreakHeadings yuan_;
    std::array<TableColumn, 8> columns_{{
        {kQuoteNumberHeading, 17, false},
        {kSavedAtHeading, 16, false},
        {kStatusHeading, 9, false},
        {kValidUntilHeading, 10, false},
        {columnCaption(TextField::quantity), 8, true},
        {yuan_.unitPrice, 11, true},
        {yuan_.orderTotal, 12, true},
        {detailTextRow(DetailText::customer).caption, 0, false},
    }};
};

}  // namespace

int listQuotes(QuoteRegister& quotes, const RegisterRequest& request, std::ostream& out,
               std::ostream& err) {
    QuoteFilter filter = request.filter;
    // This day decides which quotes count as expired, both for the filter and for each row's shown
    // status.
    filter.today = localDateOf(registerNow());
    const ListColumns list;
    if (!request.json) out << tableHeadings(list.columns());
    return eachPage(quotes, filter, err, [&](const std::vector<QuoteRecord>& records) {
        // Each page is built into one string and written at once.
        std::string text;
        for (const QuoteRecord& record : records) {
            if (request.json) {
                text += recordJson(record, filter.today);
                text += '\n';
                continue;
            }
            const std::array<std::string, 8> cells{
                record.number,
                localTimeText(record.savedAt),
                std::string(shownStatusWord(record.shownOn(filter.today))),
                record.validUntil,
                record.form.text(TextField::quantity),
                record.unitPrice,
                record.orderTotal,
                record.details.customer,
            };
            text += tableLine(list.columns(), cells);
        }
        out << text;
    });
}

int exportQuotes(QuoteRegister& quotes, const RegisterRequest& request, std::ostream& out,
                 std::ostream& err) {
    QuoteFilter filter = request.filter;
    filter.today = localDateOf(registerNow());
    std::unique_ptr<OutputFile> file;
    // --output - and no --output both write to out.
    if (request.outputPath && *request.outputPath != "-") {
        std::string error;
        file = OutputFile::open(*request.outputPath, error);
        if (!file) {
            writeMessage(err, {error});
            return kExitFailure;
        }
    }
    std::ostream& stream = file ? file->stream() : out;
    stream << registerCsvStart();
    const int exitCode =
        eachPage(quotes, filter, err, [&](const std::vector<QuoteRecord>& records) {
            std::string text;
            for (const QuoteRecord& record : records) appendRecordCsv(text, record, filter.today);
            stream << text;
        });
    // Without a file, whatever was already written to out stays there, even after a fault.
    if (!file) return exitCode;
    // A fault part way through discards the output file instead of committing a partial CSV.
    if (exitCode != kExitDone) {
        file->discard();
        return exitCode;
    }
    if (auto failure = file->commit()) {
        writeMessage(err, {*failure});
        return kExitFailure;
    }
    return kExitDone;
}

}  // namespace bagquote
