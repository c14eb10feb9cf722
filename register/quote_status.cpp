/*
 * Finds statuses by their stored word and lists the words for messages, both by walking
 * kQuoteStatusRows in table order.
 */
#include "register/quote_status.h"

#include <string>

namespace bagquote {

std::optional<QuoteStatus> statusNamed(std::string_view word) {
    for (const QuoteStatusRow& row : kQuoteStatusRows) {
        // Exact and case-sensitive: "Draft" finds nothing.
        if (row.word == word) return row.status;
    }
    return std::nullopt;
}

std::string statusWords() {
    std::string text;
    for (std::size_t index = 0; index < kQuoteStatusRows.size(); ++index) {
        // " or " goes before the last word and ", " before the others; a table of one row gives
        // just its word.
        if (index > 0) text += index + 1 == kQuoteStatusRows.size() ? " or " : ", ";
        text += kQuoteStatusRows[index].word;
    }
    return text;
}

}  // namespace bagquote
