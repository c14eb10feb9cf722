#pragma once

#include <optional>
#include <string>

#include "engine/form/quote_form.h"
#include "engine/prices/price_book.h"
#include "report/letter_texts.h"
#include "report/quote_letter.h"

namespace bagquote {

// A letter as the window makes it: in the language and currency asked for, dated today, with
// the window's contact details and no reference of the register yet.
LetterSettings windowLetterSettings(LetterLanguage language,
                                    const std::optional<std::string>& currency = std::nullopt);

// The quote letter of a form as entered with those settings and the price breaks the page and
// bagquote-cli --breaks offer around the entered quantity.
LetterMaking makeWindowLetter(const QuoteForm& asEntered, const PriceBook& book,
                              const LetterSettings& settings);
LetterMaking makeWindowLetter(const QuoteForm& asEntered, const PriceBook& book,
                              LetterLanguage language,
                              const std::optional<std::string>& currency = std::nullopt);

}  // namespace bagquote
