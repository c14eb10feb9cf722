/*
 * Joins the window to the quote register. It locates and opens the user's register from
 * environment variables, saves a shown quote together with a stored copy of its price book and the
 * register's current time, and words the message shown when saving fails.
 */
#include "window/register/quote_keeping.h"

#include <QByteArray>

#include "desktop/qt_text.h"
#include "register/register_clock.h"
#include "register/register_location.h"

namespace bagquote {
namespace {

std::string environment(const char* name) { return qEnvironmentVariable(name).toStdString(); }

}  // namespace

std::unique_ptr<QuoteRegister> openUserRegister(QString& error) {
    // No explicit location is given, so the choice is left to the three variables.
    // qEnvironmentVariable gives an empty string for one that is unset.
    const RegisterLocating locating =
        locateRegister(std::nullopt, environment("BAGQUOTE_REGISTER"), environment("XDG_DATA_HOME"),
                       environment("HOME"));
    if (!locating.location) {
        error = toQString(locating.error);
        return nullptr;
    }
    return std::make_unique<QuoteRegister>(*locating.location);
}

Outcome<std::string> saveShownQuote(QuoteRegister& quoteRegister, const QuoteForm& asEntered,
                                    const PriceBook& book, const CustomerDetails& details,
                                    const std::optional<LetterRecord>& letter) {
    QuoteToSave quote = quoteToSave(
        asEntered, book, std::make_shared<StoredPriceBook>(storedPriceBook(book)), details);
    quote.letter = letter;
    return quoteRegister.save(quote, registerNow());
}

QString unsavedQuoteMessage(const RegisterFault& fault) {
    return QStringLiteral("报价未保存：%1\n报价仍显示在此，可以再试。")
        .arg(toQString(fault.message));
}

}  // namespace bagquote
