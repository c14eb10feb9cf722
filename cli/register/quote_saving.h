#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/cli_options.h"
#include "engine/prices/price_book.h"
#include "register/saved_quote.h"

namespace bagquote {

// What the report's line of the saved quote's number opens with.
inline constexpr std::string_view kQuoteNumberCaption = "报价编号：";

// What --save gave: the quote's number, or the exit code of its fault, said on `err`.
struct QuoteSaving {
    std::optional<std::string> number;
    int exitCode = 0;
};

// --save: keeps the quote of the form as entered, priced with the book, in the register the
// request names, with the customer's details and the letter printed with it, if any.
QuoteSaving saveRequestedQuote(const CliRequest& request, const QuoteForm& asEntered,
                               const PriceBook& book, const std::optional<LetterRecord>& letter,
                               std::ostream& err);

}  // namespace bagquote
