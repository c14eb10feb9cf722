/*
 * Writes batch rows as CSV lines or JSON lines, with appendCsvField quoting CSV texts.
 * kCutColumns, a table of names and QuoteFigures members, drives both the header and each row, so
 * csvHeaderLine and appendCsvRow list the same columns in the same order. formatRows quotes each
 * row in its range and returns the text it built.
 */
#include "cli/batch_row_output.h"

#include <array>

#include "cli/json_writer.h"
#include "engine/quote_run.h"
#include "engine/real_to_text.h"
#include "report/quote_report.h"

namespace bagquote {
namespace {

// The cutting plan as the report writes it.
struct CutColumn {
    std::string_view name;
    double QuoteFigures::*figure;
};

// Reordering this table moves a column in both the header and the rows.
constexpr std::array<CutColumn, 6> kCutColumns{{
    {"mainCutLength", &QuoteFigures::mainCutLength},
    {"sideCutWidth", &QuoteFigures::sideCutWidth},
    {"sideCutLength", &QuoteFigures::sideCutLength},
    {"sideCutCount", &QuoteFigures::sideCutCount},
    {"handleRolls", &QuoteFigures::handleRolls},
    {"bindingRolls", &QuoteFigures::bindingRolls},
}};

// Field texts after the run are named like the JSON output's fields, after "after_".
constexpr std::string_view kAfterPrefix = "after_";

// Columns are the inputs, unitPriceText, unitPrice, the cut figures, each text field after the
// run, and the style.
void appendCsvRow(std::string& out, const BatchRow& row, const QuoteFigures& figures) {
    for (const std::string& input : row.inputs) {
        appendCsvField(out, input);
        out += ',';
    }
    appendCsvField(out, figures.unitPriceText);
    out += ',';
    out += roundTripText(figures.unitPrice);
    for (const CutColumn& column : kCutColumns) {
        out += ',';
        out += realToText(figures.*column.figure);
    }
    for (const TextField field : kAllTextFields) {
        out += ',';
        appendCsvField(out, row.form.text(field));
    }
    out += ',';
    appendCsvField(out, row.form.styleText());
    out += "\r\n";
}

}  // namespace

// Quotes a field only when it holds a comma, quote, CR or LF, and doubles each quote inside: a"b,c
// becomes "a""b,c". An empty text adds nothing, which leaves an empty field.
void appendCsvField(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

std::string csvHeaderLine(const std::vector<std::string>& inputColumns) {
    std::string line;
    for (const std::string& column : inputColumns) {
        appendCsvField(line, column);
        line += ',';
    }
    line += "unitPriceText,unitPrice";
    for (const CutColumn& column : kCutColumns) {
        line += ',';
        line += column.name;
    }
    for (const TextField field : kAllTextFields) {
        line += ',';
        line += kAfterPrefix;
        line += textFieldName(field);
    }
    line += ',';
    line += kAfterPrefix;
    line += "style\r\n";
    return line;
}

std::string formatRows(std::vector<BatchRow>& rows, std::size_t first, std::size_t last,
                       bool json) {
    std::string out;
    // The reserve guesses 1500 bytes for a JSON row and 160 for a CSV row; it only sizes the
    // buffer.
    out.reserve((last - first) * (json ? 1500 : 160));
    for (std::size_t i = first; i < last; ++i) {
        BatchRow& row = rows[i];
        const QuoteFigures figures = computeQuote(row.form);
        if (json) {
            // Each JSON line is built from the report's title and text together with the figures
            // and the form.
            out += quoteToJson(kQuoteReportTitle, buildQuoteReportText(row.form, figures), figures,
                               row.form);
            out += '\n';
        } else {
            appendCsvRow(out, row, figures);
        }
    }
    return out;
}

}  // namespace bagquote
