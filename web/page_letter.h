#pragma once

#include <optional>
#include <string>

#include "engine/form/quote_form.h"
#include "engine/prices/price_book.h"
#include "report/json_writer.h"
#include "report/quote_letter.h"

namespace bagquote {

// The page's quote letter for the form as entered: on the page's date (YYYY-MM-DD), with price
// breaks at the standard quantities and the entered one, and this build's contact details.
LetterMaking makePageLetter(const QuoteForm& asEntered, const PriceBook& book,
                            LetterLanguage language, const std::optional<std::string>& currency,
                            const std::string& date);

// What the report dialog shows of a letter, as members of the press's answer: its price-break
// table's "breaksHeading", "breakColumns" (each with its "text") and "breaks" (each with
// "quantity", "unitPriceText" and "orderTotal"), "enteredBreak" (the index of the entered
// quantity's row, -1 for none), "chart" (inline SVG, empty for none) and "cheaperOrder" (the
// larger order that costs less, empty for none).
void addDialogParts(JsonObjectWriter& answer, const QuoteLetter& letter);

}  // namespace bagquote
