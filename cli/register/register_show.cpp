/*
 * Shows one saved quote from the register. showQuote looks the number up, then does one of three
 * things: writes the quote's letter again to a file, prints the quote as JSON, or prints it as
 * captioned text. The text walks the saved record's details, status, validity, price book and
 * letter settings, then the stored report and the status history. The letter is made from the
 * price book text saved with the quote, not from the book now in use, so its prices are those the
 * quote was made with.
 */
#include <string>

#include "cli/cli_messages.h"
#include "cli/exit_codes.h"
#include "cli/letter_output.h"
#include "cli/register/register_access.h"
#include "cli/register/register_commands.h"
#include "engine/prices/price_book_reader.h"
#include "register/register_captions.h"
#include "register/register_clock.h"
#include "register/saved_quote_json.h"
#include "report/break_quantities.h"
#include "report/price_breaks.h"
#include "report/quote_result.h"

namespace bagquote {
namespace {

// Goes between every caption and its value, and after the history heading.
constexpr std::string_view kColon = "：";

std::string withLineFeeds(std::string text) {
    // Each "\r\n" loses its '\r', and the search resumes at the '\n' left in its place, so
    // "a\r\nb" becomes "a\nb"; a lone '\r' is kept.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
        text.erase(at, 1);
    }
    return text;
}

std::string captioned(std::string_view caption, std::string_view value) {
    return std::string(caption) + std::string(kColon) + std::string(value) + "\n";
}

std::string_view languageCode(LetterLanguage language) {
    for (const LetterLanguageName& name : kLetterLanguages) {
        if (name.language == language) return name.code;
    }
    // A language missing from kLetterLanguages gives an empty code, and the letter line then
    // starts with the comma before its currency or date.
    return {};
}

// The quote as it was saved, a caption and its value a line, then its report and history.
std::string quoteText(const SavedQuote& quote, std::string_view today) {
    const QuoteRecord& record = quote.record;
    std::string text = captioned(kQuoteNumberHeading, record.number);
    text += captioned(kSavedAtHeading, localTimeText(record.savedAt, true));
    text += captioned(detailTextRow(DetailText::customer).caption, record.details.customer);
    text += captioned(detailTextRow(DetailText::contact).caption, record.details.contact);
    text += captioned(detailTextRow(DetailText::note).caption, record.details.note);
    std::string status(statusRow(record.status).word);
    if (!record.statusReason.empty()) status += " (" + record.statusReason + ")";
    text += captioned(kStatusHeading, status);
    // The expiry is judged against `today`, so the same record can show the expired mark on one
    // day and not on the day before.
    text += captioned(
        kValidUntilHeading,
        record.validUntil +
            (record.expiredOn(today) ? " (" + std::string(kExpiredWord) + ")" : std::string()));
    text += captioned(kPriceBookHeading, record.bookVersion + " (" + record.bookDate + ")");
    if (record.revisionOf) text += captioned(kRevisionOfHeading, *record.revisionOf);
    if (record.letter) {
        std::string letter(languageCode(record.letter->language));
        if (record.letter->currency) letter += ", " + *record.letter->currency;
        text += captioned(kLetterHeading, letter + ", " + record.letter->date);
    }
    text += "\n" + std::string(kQuoteReportTitle) + "\n" + withLineFeeds(quote.report) + "\n\n";
    text += std::string(kHistoryHeading) + std::string(kColon) + "\n";
    for (const StatusChange& change : quote.history) {
        text += localTimeText(change.at, true) + "  " + std::string(statusRow(change.status).word);
        if (!change.reason.empty()) text += "  " + change.reason;
        text += '\n';
    }
    return text;
}

// The letter again, from the saved form and book, with its language, currency and date as it
// was printed (else in Chinese, dated the day it was saved) and the quote's number.
int writeSavedLetter(const SavedQuote& quote, const std::string& path, std::ostream& out,
                     std::ostream& err) {
    const PriceBookReading reading = readPriceBook(quote.bookText);
    if (!reading.book) {
        writeMessage(err, {"the price book of ", quote.record.number,
                           " cannot be read back: ", reading.error});
        return kExitFailure;
    }
    const QuoteRecord& record = quote.record;
    LetterSettings settings;
    settings.contacts = factoryContacts();
    settings.reference = record.number;
    // The day of saving is the date unless a letter was printed; that letter's own date then wins,
    // as do its language and currency.
    settings.date = localDateOf(record.savedAt);
    if (record.letter) {
        settings.language = record.letter->language;
        settings.currency = record.letter->currency;
        settings.date = record.letter->date;
    }
    // The quantities are recomputed from the form's quantity, as printLetter in run_request does
    // when no breaks are given.
    const std::vector<std::uint64_t> quantities =
        breakQuantitiesFor(wholeBagQuantity(record.form.text(TextField::quantity))).quantities;
    return writeLetterFile(record.form, *reading.book, quantities, settings, path, out, err);
}

}  // namespace

int showQuote(QuoteRegister& quotes, const RegisterRequest& request, std::ostream& out,
              std::ostream& err) {
    Outcome<SavedQuote> quote = quotes.find(*request.number);
    if (!quote) return reportRegisterFault(quote.fault(), err);
    // --letter is checked before --json, so a request with both writes only the letter.
    if (request.letterPath) return writeSavedLetter(*quote, *request.letterPath, out, err);
    // Today's local date decides whether the validity line and the JSON mark the quote as expired.
    const std::string today = localDateOf(registerNow());
    out << (request.json ? savedQuoteJson(*quote, today) + "\n" : quoteText(*quote, today));
    return kExitDone;
}

}  // namespace bagquote
