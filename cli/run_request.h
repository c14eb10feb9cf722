#pragma once

#include <ostream>

#include "cli/cli_options.h"
#include "engine/prices/price_book.h"

namespace bagquote {

// What a request prints: one quote, price breaks or a batch at the book's prices, to `out`;
// messages to `err`. Returns the exit code; 1 also when a write to `out` failed, which the caller
// reports.
int runRequest(CliRequest& request, const PriceBook& book, std::ostream& out, std::ostream& err);

}  // namespace bagquote
