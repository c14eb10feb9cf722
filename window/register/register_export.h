#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "register/quote_register.h"

namespace bagquote {

// Asks where to write, then writes the chosen quotes as CSV (UTF-8 with a byte-order mark, as
// spreadsheets expect), or with none chosen every quote the filter finds. A progress bar shows
// when it takes longer than a moment, and may stop it; the file is replaced only once whole.
// Says where it failed.
void exportQuotes(QuoteRegister& quoteRegister, const QuoteFilter& filter,
                  const std::vector<QuoteRecord>& chosen, QWidget* parent);

// Writes the CSV into `path`, whole or not at all: the chosen quotes, else every quote the
// filter finds, page by page. `goOn` is told how many are written and says whether to go on.
// None when written, else why not.
std::optional<QString> writeQuotesCsv(QuoteRegister& quoteRegister, const QuoteFilter& filter,
                                      const std::vector<QuoteRecord>& chosen, const QString& path,
                                      const std::function<bool(std::size_t)>& goOn);

}  // namespace bagquote
