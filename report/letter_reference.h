#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/form/quote_form.h"
#include "engine/prices/price_book.h"

namespace bagquote {

// The day `days` after a date, both YYYY-MM-DD; none when the date is not a day of the calendar.
std::optional<std::string> dateAfterDays(std::string_view date, long days);

// A letter's reference: "BQ-", the date's digits, "-" and eight hexadecimal digits of a hash
// (FNV-1a) of the form's texts and choices and the book's version and date. The same order on
// the same day with the same book has the same reference; any change gives another.
std::string quoteReference(const QuoteForm& form, const PriceBook& book, std::string_view date);

}  // namespace bagquote
