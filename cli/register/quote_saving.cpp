/*
 * Saves the requested quote. It opens the named register, builds the record from the form as
 * entered with the book and a stored copy of it, attaches the letter, and saves it stamped with
 * the register clock's time.
 */
#include "cli/register/quote_saving.h"

#include <memory>

#include "cli/exit_codes.h"
#include "cli/register/register_access.h"
#include "register/quote_register.h"
#include "register/register_clock.h"

namespace bagquote {

QuoteSaving saveRequestedQuote(const CliRequest& request, const QuoteForm& asEntered,
                               const PriceBook& book, const std::optional<LetterRecord>& letter,
                               std::ostream& err) {
    const std::unique_ptr<QuoteRegister> quoteRegister =
        openNamedRegister(request.registerName, err);
    if (!quoteRegister) return {std::nullopt, kExitUsageError};
    QuoteToSave quote = quoteToSave(
        asEntered, book, std::make_shared<StoredPriceBook>(storedPriceBook(book)), request.details);
    quote.letter = letter;
    Outcome<std::string> saved = quoteRegister->save(quote, registerNow());
    // A failed save yields no number and the fault's exit code.
    if (!saved) return {std::nullopt, reportRegisterFault(saved.fault(), err)};
    return {*saved, kExitDone};
}

}  // namespace bagquote
