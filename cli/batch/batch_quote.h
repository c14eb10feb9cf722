#pragma once

#include <istream>
#include <ostream>

#include "cli/cli_options.h"
#include "engine/prices/price_book.h"

namespace bagquote {

// Quotes every row of a CSV file on its own fresh form: the options' form, then the row's
// columns, at the book's prices. Writes CSV (the input columns, then the results) or JSON Lines to
// `out`, in input order, and a line naming each bad row, which is skipped, to `err`. Returns the
// exit code: 0, 1 when some row was bad, 2 when the file has no usable header.
int runBatch(std::istream& in, const CliRequest& request, const PriceBook& book, std::ostream& out,
             std::ostream& err);

}  // namespace bagquote
