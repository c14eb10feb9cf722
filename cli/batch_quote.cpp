#include "cli/batch_quote.h"

#include <array>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cli/batch_header.h"
#include "cli/batch_row_output.h"
#include "cli/byte_order_mark.h"
#include "cli/cell_checks.h"
#include "cli/cli_messages.h"
#include "cli/csv_reader.h"
#include "cli/exit_codes.h"
#include "cli/form_settings.h"
#include "cli/text_encoding.h"

namespace bagquote {
namespace {

// Rows are read, quoted on both cores and written in chunks of this many.
constexpr std::size_t kRowsPerChunk = 2048;

constexpr std::string_view kGuessedUtf8Hint =
    " (the file's start read as UTF-8: give --encoding gbk if the file is GBK)";

// What every row of one file is read with; each quoting thread has its own converter.
struct RowReading {
    const BatchHeader& header;
    const MemoryForm& givenForm;
    FormChecks checks;
    bool asTyped;
    bool guessedUtf8;  // told from the file's start, not asked for
};

// A GBK text may happen to be valid UTF-8 ("围裙" is), so a GBK file can pass for UTF-8 from
// its start: a style that is one of the seven when read as GBK says so.
void hintAtGbk(const std::string& style, std::vector<std::string>& findings) {
    if (unknownStyleMessage(style).empty()) return;
    TextConverter gbk(Encoding::gbk);
    std::string asGbk;
    if (!gbk.toUtf8(style, asGbk) || !unknownStyleMessage(asGbk).empty()) return;
    findings.push_back("as GBK the style reads \"" + asGbk +
                       "\": give --encoding gbk if the file is GBK");
}

std::string fieldCount(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " field" : " fields");
}

// Fills the row from a record: its form and inputs, and the errors that keep it from being
// quoted; findings are errors too, or warnings when quoting as typed.
void prepareRow(const CsvRecord& record, const RowReading& reading, TextConverter& converter,
                BatchRow& row) {
    row.clear();
    row.line = record.line;
    if (!record.error.empty()) {
        row.errors.push_back(record.error);
        return;
    }
    const BatchHeader& header = reading.header;
    if (record.fields.size() != header.settings.size()) {
        row.errors.push_back(fieldCount(record.fields.size()) + " where the header has " +
                             std::to_string(header.settings.size()));
        return;
    }
    row.form = reading.givenForm;
    row.inputs.resize(record.fields.size());
    for (std::size_t column = 0; column < record.fields.size(); ++column) {
        std::string& text = row.inputs[column];
        if (!converter.toUtf8(record.fields[column], text)) {
            row.errors.push_back("column \"" + header.names[column] + "\" is not valid " +
                                 (converter.encoding() == Encoding::gbk ? "GBK" : "UTF-8") +
                                 std::string(reading.guessedUtf8 ? kGuessedUtf8Hint : ""));
            return;
        }
        const std::optional<FormSetting>& setting = header.settings[column];
        if (!setting) continue;  // the user's own column, copied through
        const bool choice = setting->kind == FormSetting::Kind::fabric ||
                            setting->kind == FormSetting::Kind::invoice;
        if (choice && text.empty()) continue;  // an empty choice keeps the default
        if (auto error = applyFormSetting(*setting, text, row.form)) {
            row.errors.push_back(std::move(*error));
            return;
        }
    }
    std::vector<std::string>& findings = reading.asTyped ? row.warnings : row.errors;
    reading.checks.checkBeforeQuote(row.form, findings);
    if (reading.guessedUtf8 && !findings.empty()) hintAtGbk(row.form.styleText(), findings);
}

// The encoding to read with: the one asked for, or the one the file's start tells.
Encoding chooseEncoding(const CliRequest& request, CsvReader& csv, bool byteOrderMark,
                        std::ostream& err) {
    if (request.encoding == EncodingChoice::utf8) return Encoding::utf8;
    if (request.encoding == EncodingChoice::gbk) return Encoding::gbk;
    if (byteOrderMark) return Encoding::utf8;
    bool complete = false;
    const std::string_view start = csv.peekAhead(complete);
    const Encoding encoding = detectEncoding(start, complete);
    if (encoding == Encoding::gbk) {
        writeMessage(err, {"the batch file is not UTF-8: reading it as GBK"});
    }
    return encoding;
}

// Names each row's errors and warnings on `err`, in input order; true when a row had errors.
bool reportRows(const std::vector<BatchRow>& rows, std::size_t count, std::ostream& err) {
    bool anyError = false;
    for (std::size_t i = 0; i < count; ++i) {
        const BatchRow& row = rows[i];
        const std::string line = "line " + std::to_string(row.line);
        for (const std::string& error : row.errors) writeMessage(err, {line, ": ", error});
        for (const std::string& warning : row.warnings) {
            writeMessage(err, {line, ": warning: ", warning});
        }
        anyError = anyError || !row.errors.empty();
    }
    return anyError;
}

}  // namespace

int runBatch(std::istream& in, const CliRequest& request, const PriceBook& book, std::ostream& out,
             std::ostream& err) {
    CsvReader csv(in);
    const bool byteOrderMark =
        request.encoding != EncodingChoice::gbk && csv.skipUtf8ByteOrderMark();
    const Encoding encoding = chooseEncoding(request, csv, byteOrderMark, err);
    TextConverter converter(encoding);
    BatchHeader header;
    if (auto error = readBatchHeader(csv, converter, header)) {
        writeMessage(err, {*error});
        return kExitUsageError;
    }
    const bool guessedUtf8 =
        request.encoding == EncodingChoice::detect && encoding == Encoding::utf8;
    const RowReading reading{header, request.form, FormChecks(!request.asTyped), request.asTyped,
                             guessedUtf8};
    // JSON is always UTF-8; CSV goes out in the file's own encoding.
    const bool writeAsUtf8 = request.json || encoding == Encoding::utf8;
    const auto write = [&](const std::string& utf8) {
        if (writeAsUtf8) {
            out << utf8;
        } else {
            out << converter.fromUtf8(utf8);
        }
        return out.good();
    };
    if (!request.json) {
        const bool mark =
            encoding == Encoding::utf8 && request.byteOrderMark.value_or(byteOrderMark);
        if (mark) out << kUtf8ByteOrderMark;
        if (!write(csvHeaderLine(header.names))) return kExitFailure;
    }
    const RowFormat format{&book, request.json, request.asTyped, &header.names};

    // This thread reads the records of a chunk and writes what the chunk before gave, while two
    // others each read, check and quote half of the chunk between; the output keeps the input
    // order. Buffers are kept from chunk to chunk, so memory stays constant whatever the
    // length of the file.
    struct Chunk {
        std::vector<CsvRecord> records;
        std::vector<BatchRow> rows;
        std::size_t count = 0;
        std::string firstOut;
        std::string secondOut;
    };
    const auto readChunk = [&](Chunk& chunk) {
        chunk.count = 0;
        while (chunk.count < kRowsPerChunk) {
            if (chunk.count == chunk.records.size()) chunk.records.emplace_back();
            if (!csv.next(chunk.records[chunk.count])) break;
            ++chunk.count;
        }
    };
    TextConverter firstConverter(encoding);
    TextConverter secondConverter(encoding);
    const auto quoteRows = [&](Chunk& chunk, std::size_t first, std::size_t last,
                               TextConverter& rowConverter, std::string& rowsOut) {
        for (std::size_t i = first; i < last; ++i) {
            prepareRow(chunk.records[i], reading, rowConverter, chunk.rows[i]);
        }
        // Written in a string of this thread's own: the two halves' strings share a cache line.
        std::string ownOut = std::move(rowsOut);
        ownOut.clear();
        formatRows(chunk.rows, first, last, format, ownOut);
        rowsOut = std::move(ownOut);
    };

    bool anyBadRow = false;
    std::array<Chunk, 2> chunks;
    Chunk* current = &chunks[0];
    Chunk* previous = &chunks[1];  // quoted, not yet written
    readChunk(*current);
    while (current->count > 0) {
        const std::size_t count = current->count;
        if (current->rows.size() < count) current->rows.resize(count);
        const std::size_t half = count / 2;
        std::thread first(
            [&, chunk = current] { quoteRows(*chunk, 0, half, firstConverter, chunk->firstOut); });
        std::thread second([&, chunk = current] {
            quoteRows(*chunk, half, count, secondConverter, chunk->secondOut);
        });
        const bool wrote = write(previous->firstOut) && write(previous->secondOut);
        anyBadRow = reportRows(previous->rows, previous->count, err) || anyBadRow;
        previous->firstOut.clear();
        previous->secondOut.clear();
        previous->count = 0;
        if (wrote) readChunk(*previous);
        first.join();
        second.join();
        if (!wrote) return kExitFailure;
        std::swap(current, previous);
    }
    if (!write(previous->firstOut) || !write(previous->secondOut)) return kExitFailure;
    anyBadRow = reportRows(previous->rows, previous->count, err) || anyBadRow;
    return anyBadRow ? kExitFailure : kExitDone;
}

}  // namespace bagquote
