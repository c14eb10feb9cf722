/*
 * Makes quote letters for the window. The settings carry the language, the currency, today's date
 * and the contact details. The break quantities are worked out from the form's quantity text
 * before makeQuoteLetter is called.
 */
#include "window/report_box/window_letter.h"

#include <QDate>

#include "report/break_quantities.h"
#include "report/price_breaks.h"
#include "window/contact_details.h"

namespace bagquote {

LetterSettings windowLetterSettings(LetterLanguage language,
                                    const std::optional<std::string>& currency) {
    LetterSettings settings;
    settings.language = language;
    // Qt::ISODate writes the date as year, month and day joined by hyphens.
    settings.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    settings.currency = currency;
    settings.contacts = {kInquiryChatNumber, kPhoneNumber1, kPhoneNumber2, kHomePageUrl};
    return settings;
}

LetterMaking makeWindowLetter(const QuoteForm& asEntered, const PriceBook& book,
                              const LetterSettings& settings) {
    // The quantity text is read as a whole number of bags, and the break quantities are chosen
    // from it.
    const BreakQuantities breaks =
        breakQuantitiesFor(wholeBagQuantity(asEntered.text(TextField::quantity)));
    return makeQuoteLetter(asEntered, book, breaks.quantities, settings);
}

LetterMaking makeWindowLetter(const QuoteForm& asEntered, const PriceBook& book,
                              LetterLanguage language, const std::optional<std::string>& currency) {
    return makeWindowLetter(asEntered, book, windowLetterSettings(language, currency));
}

}  // namespace bagquote
