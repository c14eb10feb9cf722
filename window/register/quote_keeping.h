#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <string>

#include "engine/form/quote_form.h"
#include "engine/prices/price_book.h"
#include "register/quote_register.h"

namespace bagquote {

// The register the window saves into: $BAGQUOTE_REGISTER, else the default file in the user's
// data folder, opened on its first use. None, with `error` set, when nothing names one (no
// home folder).
std::unique_ptr<QuoteRegister> openUserRegister(QString& error);

// Saves the quote of a form as entered, priced with the book, for the customer, with the letter
// printed with it if any: its number, or the fault.
Outcome<std::string> saveShownQuote(QuoteRegister& quoteRegister, const QuoteForm& asEntered,
                                    const PriceBook& book, const CustomerDetails& details,
                                    const std::optional<LetterRecord>& letter);

// What the window says when a quote could not be saved: the register's own message (which names
// the register and the cause), and that the quote stays on screen.
QString unsavedQuoteMessage(const RegisterFault& fault);

}  // namespace bagquote
