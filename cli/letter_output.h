#pragma once

#include <cstdint>
#include <ostream>
#include <span>

#include "cli/cli_options.h"
#include "engine/prices/price_book.h"

namespace bagquote {

// --letter: the quote letter of the form with price breaks at these quantities, as HTML (a
// .html file or "-", standard output) or plain text (a .txt file), written whole or not at all.
// Returns the exit code; a letter the book cannot give (a currency it lacks, a date that is no
// day) is a usage error.
int writeQuoteLetter(const CliRequest& request, const PriceBook& book,
                     std::span<const std::uint64_t> breakQuantities, std::ostream& out,
                     std::ostream& err);

}  // namespace bagquote
