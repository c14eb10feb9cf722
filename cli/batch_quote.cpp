#include "cli/batch_quote.h"

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cli/batch_row_output.h"
#include "cli/csv_reader.h"
#include "cli/form_settings.h"
#include "cli/text_encoding.h"

namespace bagquote {
namespace {

// Rows are read, quoted on both cores and written in chunks of this many, so memory stays
// constant whatever the length of the file.
constexpr std::size_t kRowsPerChunk = 4096;

struct BatchHeader {
    std::vector<std::string> names;  // UTF-8
    std::vector<FormSetting> settings;
};

// The header row, or a message saying why there is none to use.
std::optional<std::string> readHeader(CsvReader& csv, TextConverter& converter,
                                      BatchHeader& header) {
    CsvRecord record;
    if (!csv.next(record)) return "the batch file is empty: it needs a header row";
    const std::string line = "line " + std::to_string(record.line) + ": ";
    if (!record.error.empty()) return line + record.error;
    for (const std::string& field : record.fields) {
        std::string name;
        if (!converter.toUtf8(field, name)) return line + "a column name is not valid text";
        const std::optional<FormSetting> setting = findFormSetting(name);
        if (!setting) return "unknown column \"" + name + "\" (use " + formSettingNames() + ")";
        for (const std::string& earlier : header.names) {
            if (earlier == name) return "the column \"" + name + "\" appears twice";
        }
        header.names.push_back(name);
        header.settings.push_back(*setting);
    }
    return std::nullopt;
}

// A row ready to quote, or the message that makes it a bad row.
std::optional<std::string> prepareRow(const CsvRecord& record, const BatchHeader& header,
                                      const MemoryForm& givenForm, TextConverter& converter,
                                      BatchRow& row) {
    if (!record.error.empty()) return record.error;
    if (record.fields.size() != header.settings.size()) {
        return std::to_string(record.fields.size()) + " fields where the header has " +
               std::to_string(header.settings.size());
    }
    row.form = givenForm;
    row.inputs.resize(record.fields.size());
    for (std::size_t column = 0; column < record.fields.size(); ++column) {
        std::string& text = row.inputs[column];
        if (!converter.toUtf8(record.fields[column], text)) {
            return "column \"" + header.names[column] + "\" is not valid " +
                   (converter.encoding() == Encoding::gbk ? "GBK" : "UTF-8");
        }
        const FormSetting& setting = header.settings[column];
        const bool choice =
            setting.kind == FormSetting::Kind::fabric || setting.kind == FormSetting::Kind::invoice;
        if (choice && text.empty()) continue;  // an empty choice keeps the default
        if (auto error = applyFormSetting(setting, text, row.form)) return error;
    }
    return std::nullopt;
}

}  // namespace

int runBatch(std::istream& in, const CliRequest& request, std::ostream& out, std::ostream& err) {
    TextConverter converter(request.encoding);
    CsvReader csv(in);
    if (request.encoding == Encoding::utf8) csv.skipUtf8ByteOrderMark();
    BatchHeader header;
    if (auto error = readHeader(csv, converter, header)) {
        err << "bagquote-cli: " << *error << '\n';
        return 2;
    }
    // JSON is always UTF-8; CSV goes out in the file's own encoding.
    const auto write = [&](const std::string& utf8) {
        out << (request.json ? utf8 : converter.fromUtf8(utf8));
    };
    if (!request.json) write(csvHeaderLine(header.names));

    bool anyBadRow = false;
    CsvRecord record;
    // Fills `rows` with the next chunk of good rows, naming the bad ones on the way. Rows are
    // made as they are needed, so a short file costs little.
    const auto readChunk = [&](std::vector<BatchRow>& rows) {
        std::size_t count = 0;
        while (count < kRowsPerChunk && csv.next(record)) {
            if (count == rows.size()) rows.emplace_back();
            if (auto error = prepareRow(record, header, request.form, converter, rows[count])) {
                err << "bagquote-cli: line " << record.line << ": " << *error << '\n';
                anyBadRow = true;
            } else {
                ++count;
            }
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
        std::thread first([&] { firstHalf = formatRows(current, 0, half, request.json); });
        std::thread second([&] { secondHalf = formatRows(current, half, count, request.json); });
        const std::size_t nextCount = readChunk(next);
        first.join();
        second.join();
        write(firstHalf);
        write(secondHalf);
        std::swap(current, next);
        count = nextCount;
    }
    return anyBadRow ? 1 : 0;
}

}  // namespace bagquote
