#pragma once

#include <ostream>

#include "cli/register/register_options.h"
#include "register/quote_register.h"

namespace bagquote {

// The register's commands, each writing to `out` and saying faults on `err`; each returns its
// exit code. `today` is the local day that "expired" is judged on.

// list: a table, newest first, or with --json one object a line.
int listQuotes(QuoteRegister& quotes, const RegisterRequest& request, std::ostream& out,
               std::ostream& err);
// export: the list as CSV, to --output or `out`.
int exportQuotes(QuoteRegister& quotes, const RegisterRequest& request, std::ostream& out,
                 std::ostream& err);
// show: one quote as it was saved, with its history; or its JSON, or its letter again.
int showQuote(QuoteRegister& quotes, const RegisterRequest& request, std::ostream& out,
              std::ostream& err);
// requote: one quote or every open one, with the book in use, old beside new.
int requoteQuotes(QuoteRegister& quotes, const RegisterRequest& request, std::ostream& out,
                  std::ostream& err);

}  // namespace bagquote
