#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/form/memory_form.h"
#include "engine/prices/price_book.h"

namespace bagquote {

// A row of a batch file: its form, its input texts as UTF-8, and what was found wrong with it.
// A row with errors is not quoted; warnings go with a row that is.
struct BatchRow {
    std::size_t line = 0;
    MemoryForm form;
    std::vector<std::string> inputs;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

    void clear() {
        errors.clear();
        warnings.clear();
    }
};

// How rows are written: CSV lines (CR LF) or JSON lines (LF), and whether a unit price that is
// not a number is an error of its row or, quoting as typed, a warning.
struct RowFormat {
    const PriceBook* book = nullptr;  // the prices every row is quoted with
    bool json = false;
    bool asTyped = false;
    const std::vector<std::string>* columnNames = nullptr;  // the input columns, for JSON
};

// The CSV output's header: the input columns, then the line and the results of each quote.
std::string csvHeaderLine(const std::vector<std::string>& inputColumns);

// Quotes the rows [first, last) that have no errors and appends them to `out`; a price that is
// not a number adds to the row's errors (which leaves it out) or warnings.
void formatRows(std::vector<BatchRow>& rows, std::size_t first, std::size_t last,
                const RowFormat& format, std::string& out);

}  // namespace bagquote
