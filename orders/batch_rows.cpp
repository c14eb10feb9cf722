#include "orders/batch_rows.h"

#include <optional>
#include <string>
#include <string_view>

#include "orders/form_settings.h"

namespace bagquote {
namespace {

constexpr std::string_view kGuessedUtf8Hint =
    " (the file's start read as UTF-8: give --encoding gbk if the file is GBK)";

// A GBK text may happen to be valid UTF-8 ("围裙" is), so a GBK file can pass for UTF-8 from
// its start: a style that is one of the seven when read as GBK says so.
void hintAtGbk(const std::string& style, StyleMemo& styles, std::vector<std::string>& findings) {
    const std::string& asGbk = styles.knownStyleAsGbk(style);
    if (asGbk.empty()) return;
    findings.push_back("as GBK the style reads \"" + asGbk +
                       "\": give --encoding gbk if the file is GBK");
}

std::string fieldCount(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " field" : " fields");
}

}  // namespace

// Fills the row from a record: its form and inputs, and the errors that keep it from being
// quoted; findings are errors too, or warnings when quoting as typed.
void prepareRow(const CsvRecord& record, const RowReading& reading, RowTools& tools,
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
        if (!tools.converter.toUtf8(record.fields[column], text)) {
            row.errors.push_back("column \"" + header.names[column] + "\" is not valid " +
                                 (tools.converter.encoding() == Encoding::gbk ? "GBK" : "UTF-8") +
                                 std::string(reading.guessedUtf8 ? kGuessedUtf8Hint : ""));
            return;
        }
        const std::optional<FormSetting>& setting = header.settings[column];
        if (!setting) continue;  // the user's own column, copied through
        const bool choice = setting->is(Setting::fabric) || setting->is(Setting::invoice);
        if (choice && text.empty()) continue;  // an empty choice keeps the default
        if (auto error = applyFormSetting(*setting, text, row.form)) {
            row.errors.push_back(std::move(*error));
            return;
        }
    }
    std::vector<std::string>& findings = reading.asTyped ? row.warnings : row.errors;
    reading.checks.prepareForQuote(row.form, findings, tools.styles);
    if (reading.guessedUtf8 && !findings.empty()) {
        hintAtGbk(row.form.styleText(), tools.styles, findings);
    }
}

std::vector<std::string> rowMessages(const BatchRow& row) {
    std::vector<std::string> messages;
    const std::string line = "line " + std::to_string(row.line) + ": ";
    for (const std::string& error : row.errors) messages.push_back(line + error);
    for (const std::string& warning : row.warnings)
        messages.push_back(line + "warning: " + warning);
    return messages;
}

}  // namespace bagquote
