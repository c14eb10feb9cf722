#include "cli/batch_row_output.h"

#include "engine/quote_run.h"
#include "report/quote_csv.h"
#include "report/quote_json.h"

namespace bagquote {
namespace {

void appendCsvRow(std::string& out, const BatchRow& row, const QuoteFigures& figures) {
    for (const std::string& input : row.inputs) {
        appendCsvField(out, input);
        out += ',';
    }
    appendQuoteCsvColumns(out, figures, FormTexts::of(row.form));
    out += "\r\n";
}

}  // namespace

std::string csvHeaderLine(const std::vector<std::string>& inputColumns) {
    std::string line;
    for (const std::string& column : inputColumns) {
        appendCsvField(line, column);
        line += ',';
    }
    appendQuoteCsvHeader(line);
    line += "\r\n";
    return line;
}

std::string formatRows(std::vector<BatchRow>& rows, std::size_t first, std::size_t last,
                       bool json) {
    std::string out;
    out.reserve((last - first) * (json ? 1500 : 160));
    for (std::size_t i = first; i < last; ++i) {
        BatchRow& row = rows[i];
        if (json) {
            out += quoteJson(runQuote(row.form));
            out += '\n';
        } else {
            appendCsvRow(out, row, computeQuote(row.form));
        }
    }
    return out;
}

}  // namespace bagquote
