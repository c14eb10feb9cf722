#pragma once

#include <ostream>

#include "cli/cli_options.h"

namespace bagquote {

// --check-prices: the book's version and date, or what is wrong and where (exit 2). With
// --signature and --public-key the book's bytes must first verify against its minisign
// signature by that key; then the signer's key id and the trusted comment are printed too.
int checkPriceBookFile(const CliRequest& request, std::ostream& out, std::ostream& err);

}  // namespace bagquote
