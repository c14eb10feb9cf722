#pragma once

#include <ostream>

#include "cli/cli_options.h"

namespace bagquote {

// --compare-prices OLD NEW: prices the standard sample orders, or the rows of --batch, with both
// books and writes the comparison to `out` as text or, with --json, one JSON object. Messages
// go to `err`. Returns the exit code: 2 when a book or the batch file cannot be used, 1 when
// rows of the batch were left out, else 0.
int writePriceComparison(const CliRequest& request, std::ostream& out, std::ostream& err);

}  // namespace bagquote
