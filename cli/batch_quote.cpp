#include "cli/batch_quote.h"

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cli/batch_header.h"
#include "cli/batch_row_output.h"
#include "cli/cell_checks.h"
#include "cli/csv_reader.h"
#include "cli/form_settings.h"
#include "cli/text_encoding.h"

namespace bagquote {
namespace {

// Rows are read, quoted on both cores and written in chunks of this many, so memory stays
// constant whatever the length of the file.
constexpr std::size_t kRowsPerChunk = 4096;

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kGuessedUtf8Hint =
    " (the file's start read as UTF-8: give --encoding gbk if the file is GBK)";

// What every row of one file is read with.
struct RowReading {
    const BatchHeader& header;
    const MemoryForm& givenForm;
    TextConverter& converter;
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
void prepareRow(const CsvRecord& record, RowReading& reading, BatchRow& row) {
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
        if (!reading.converter.toUtf8(record.fields[column], text)) {
            row.errors.push_back("column \"" + header.names[column] + "\" is not valid " +
                                 (reading.converter.encoding() == Encoding::gbk ? "GBK" : "UTF-8") +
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
        err << "bagquote-cli: the batch file is not UTF-8: reading it as GBK\n";
    }
    return encoding;
}

// Names each row's errors and warnings on `err`, in input order; true when a row had errors.
bool reportRows(const std::vector<BatchRow>& rows, std::size_t count, std::ostream& err) {
    bool anyError = false;
    for (std::size_t i = 0; i < count; ++i) {
        const BatchRow& row = rows[i];
        for (const std::string& error : row.errors) {
            err << "bagquote-cli: line " << row.line << ": " << error << '\n';
        }
        for (const std::string& warning : row.warnings) {
            err << "bagquote-cli: line " << row.line << ": warning: " << warning << '\n';
        }
        anyError = anyError || !row.errors.empty();
    }
    return anyError;
}

}  // namespace

int runBatch(std::istream& in, const CliRequest& request, std::ostream& out, std::ostream& err) {
    CsvReader csv(in);
    const bool byteOrderMark =
        request.encoding != EncodingChoice::gbk && csv.skipUtf8ByteOrderMark();
    const Encoding encoding = chooseEncoding(request, csv, byteOrderMark, err);
    TextConverter converter(encoding);
    BatchHeader header;
    if (auto error = readBatchHeader(csv, converter, header)) {
        err << "bagquote-cli: " << *error << '\n';
        return 2;
    }
    const bool guessedUtf8 =
        request.encoding == EncodingChoice::detect && encoding == Encoding::utf8;
    RowReading reading{header,          request.form, converter, FormChecks(!request.asTyped),
                       request.asTyped, guessedUtf8};
    // JSON is always UTF-8; CSV goes out in the file's own encoding.
    const auto write = [&](const std::string& utf8) {
        out << (request.json ? utf8 : converter.fromUtf8(utf8));
        return out.good();
    };
    if (!request.json) {
        const bool mark =
            encoding == Encoding::utf8 && request.byteOrderMark.value_or(byteOrderMark);
        if (mark) out << kUtf8ByteOrderMark;
        if (!write(csvHeaderLine(header.names))) return 1;
    }
    const RowFormat format{request.json, request.asTyped, &header.names};

    bool anyBadRow = false;
    CsvRecord record;
    // Fills `rows` with the next chunk of rows, bad ones included. Rows are made as they are
    // needed, so a short file costs little.
    const auto readChunk = [&](std::vector<BatchRow>& rows) {
        std::size_t count = 0;
        while (count < kRowsPerChunk && csv.next(record)) {
            if (count == rows.size()) rows.emplace_back();
            prepareRow(record, reading, rows[count++]);
        }
        return count;
    };
    // Two threads quote a chunk, half each, while this one reads the next; the output keeps
    // the input order.
    std::vector<BatchRow> current;
    std::vector<BatchRow> next;
    for (std::size_t count = readChunk(current); count > 0;) {
        const std::size_t half = count / 2;
        std::string firstHalf;
        std::string secondHalf;
        std::thread first([&] { firstHalf = formatRows(current, 0, half, format); });
        std::thread second([&] { secondHalf = formatRows(current, half, count, format); });
        const std::size_t nextCount = readChunk(next);
        first.join();
        second.join();
        if (!write(firstHalf) || !write(secondHalf)) return 1;
        anyBadRow = reportRows(current, count, err) || anyBadRow;
        std::swap(current, next);
        count = nextCount;
    }
    return anyBadRow ? 1 : 0;
}

}  // namespace bagquote
