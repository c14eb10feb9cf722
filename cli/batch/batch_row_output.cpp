/*
 * Quotes the error-free rows of a batch at a price book and writes each as a CSV line or a JSON
 * object line. formatRows skips rows that already carry errors, runs the quote, checks its price,
 * and then passes the row to appendCsvRow or appendJsonRow. csvHeaderLine must list the same
 * columns, in the same order, that appendCsvRow writes.
 */
#include "cli/batch/batch_row_output.h"

#include <optional>

#include "engine/form/setting_table.h"
#include "engine/quote/quote_run.h"
#include "orders/input_checks.h"
#include "report/price_breaks.h"
#include "report/quote_csv.h"
#include "report/quote_json.h"

namespace bagquote {
namespace {

constexpr std::string_view kYes = "yes";
constexpr std::string_view kNo = "no";

// The order total as --breaks computes it, for a quantity that is a whole number of pieces;
// empty for any other.
std::string orderTotalOf(const QuoteFigures& figures, const QuotedForm& form) {
    const std::optional<std::uint64_t> quantity = wholeBagQuantity(form.text(TextField::quantity));
    return quantity ? orderTotalText(figures.unitPriceText, *quantity) : std::string{};
}

// Columns are the input texts, the line number, the quote columns, the fabric, the invoice as yes
// or no, and the order total, matching csvHeaderLine.
void appendCsvRow(std::string& out, const BatchRow& row, const QuoteFigures& figures,
                  const QuotedForm& form) {
    for (const std::string& input : row.inputs) {
        appendCsvField(out, input);
        out += ',';
    }
    out += std::to_string(row.line);
    out += ',';
    appendQuoteCsvColumns(out, figures, form);
    out += ',';
    out += form.fabric->name;
    out += ',';
    out += form.invoice ? kYes : kNo;
    out += ',';
    out += orderTotalOf(figures, form);
    out += "\r\n";
}

// columnNames is indexed by input column, so it needs at least as many names as the row has
// inputs; the inner input object must be closed before the outer one.
void appendJsonRow(std::string& out, const BatchRow& row, const QuoteResult& result,
                   const std::vector<std::string>& columnNames) {
    JsonObjectWriter object(out);
    object.add("line", static_cast<double>(row.line));
    addQuoteMembers(object, result);
    object.add(settingRow(Setting::fabric).name, result.form.fabric->name);
    object.addBoolean(settingRow(Setting::invoice).name, result.form.invoice);
    object.add("orderTotal", orderTotalOf(result.figures, result.form));
    JsonObjectWriter input = object.addObject("input");
    for (std::size_t column = 0; column < row.inputs.size(); ++column) {
        input.add(columnNames[column], row.inputs[column]);
    }
    input.close();
    object.close();
    out += '\n';
}

}  // namespace

std::string csvHeaderLine(const std::vector<std::string>& inputColumns) {
    std::string line;
    for (const std::string& column : inputColumns) {
        appendCsvField(line, column);
        line += ',';
    }
    line += "line,";
    appendQuoteCsvHeader(line);
    // Fabric and invoice take the setting table's names, the same names appendJsonRow uses for its
    // members.
    for (const Setting setting : {Setting::fabric, Setting::invoice}) {
        line += ',';
        line += settingRow(setting).name;
    }
    line += ",orderTotal\r\n";
    return line;
}

void formatRows(std::vector<BatchRow>& rows, std::size_t first, std::size_t last,
                const RowFormat& format, std::string& out) {
    // The reserve only guesses a size per row, and skipped rows still count in it: a half chunk of
    // 1024 CSV rows asks for 262144 more bytes.
    out.reserve(out.size() + (last - first) * (format.json ? 1700 : 256));
    for (std::size_t i = first; i < last; ++i) {
        BatchRow& row = rows[i];
        if (!row.errors.empty()) continue;
        QuoteFigures figures = computeQuote(row.form, *format.book);
        // When quoting as typed, a bad price is only a warning and the row is still written;
        // otherwise it joins the errors, and the next check drops the row.
        InputChecks::checkPrice(figures, format.asTyped ? row.warnings : row.errors);
        if (!row.errors.empty()) continue;
        if (format.json) {
            appendJsonRow(out, row, quoteResultOf(row.form, *format.book, std::move(figures)),
                          *format.columnNames);
        } else {
            appendCsvRow(out, row, figures, QuotedForm::of(row.form));
        }
    }
}

}  // namespace bagquote
