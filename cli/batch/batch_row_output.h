#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/form/memory_form.h"
#include "engine/prices/price_book.h"
#include "orders/batch_rows.h"

namespace bagquote {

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
