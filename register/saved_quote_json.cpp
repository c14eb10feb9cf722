/*
 * Writes saved quotes and requotes as JSON objects through the shared writer. addRecordMembers
 * writes a record's members in a fixed order and is shared by the one-line list form and the
 * whole-quote form, which appends the report, the history and the saved book. Empty texts for
 * optional amounts become JSON null through unlessEmpty. Each nested writer is closed before its
 * parent goes on.
 */
#include "register/saved_quote_json.h"

#include "register/register_clock.h"
#include "register/saved_form.h"

namespace bagquote {
namespace {

// Empty means none here, so addOptional writes null.
std::optional<std::string> unlessEmpty(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return text;
}

void addLetter(JsonObjectWriter& object, const QuoteRecord& record) {
    if (!record.letter) {
        // A quote with no letter still gets the member, as null.
        object.addNull("letter");
        return;
    }
    JsonObjectWriter letter = object.addObject("letter");
    // The language code is written only if the language table has an entry for it.
    for (const LetterLanguageName& name : kLetterLanguages) {
        if (name.language == record.letter->language) letter.add("language", name.code);
    }
    letter.addOptional("currency", record.letter->currency);
    letter.add("date", record.letter->date);
    // The reference is not stored apart; the letter's reference is the quote's number.
    letter.add("reference", record.number);
    letter.close();
}

}  // namespace

void addRecordMembers(JsonObjectWriter& object, const QuoteRecord& record, std::string_view today) {
    object.add("number", record.number);
    object.add("savedAt", utcTimeText(record.savedAt));
    object.add(detailTextRow(DetailText::customer).name, record.details.customer);
    object.add(detailTextRow(DetailText::contact).name, record.details.contact);
    object.add(detailTextRow(DetailText::note).name, record.details.note);
    object.add("status", statusRow(record.status).word);
    object.add("statusReason", record.statusReason);
    object.add("validUntil", record.validUntil);
    // Worked out on the given day when the text is written, so the same record may read
    // differently on another day.
    object.addBoolean("expired", record.expiredOn(today));
    JsonObjectWriter form = object.addObject("form");
    addFormMembers(form, record.form);
    form.close();
    object.add("unitPrice", record.unitPrice);
    // No order total is written as null, not as an empty string.
    object.addOptional("orderTotal", unlessEmpty(record.orderTotal));
    JsonObjectWriter book = object.addObject("priceBook");
    book.add("version", record.bookVersion);
    book.add("date", record.bookDate);
    book.close();
    addLetter(object, record);
    object.addOptional("revisionOf", record.revisionOf);
}

std::string recordJson(const QuoteRecord& record, std::string_view today) {
    std::string json;
    JsonObjectWriter object(json);
    addRecordMembers(object, record, today);
    object.close();
    return json;
}

std::string savedQuoteJson(const SavedQuote& quote, std::string_view today) {
    std::string json;
    JsonObjectWriter object(json);
    addRecordMembers(object, quote.record, today);
    object.add("report", quote.report);
    JsonArrayWriter history = object.addArray("history");
    for (const StatusChange& change : quote.history) {
        JsonObjectWriter entry = history.addObject();
        entry.add("at", utcTimeText(change.at));
        entry.add("status", statusRow(change.status).word);
        entry.add("reason", change.reason);
        entry.close();
    }
    history.close();
    // The digest and the book's text go in their own object, apart from priceBook's version and
    // date.
    JsonObjectWriter book = object.addObject("priceBookSaved");
    book.add("digest", quote.record.bookDigest);
    book.add("text", quote.bookText);
    book.close();
    object.close();
    return json;
}

std::string requoteJson(const Requote& requote, const std::optional<std::string>& revision) {
    std::string json;
    JsonObjectWriter object(json);
    object.add("number", requote.number);
    object.add("oldUnitPrice", requote.oldUnitPrice);
    object.add("newUnitPrice", requote.newUnitPrice);
    // A change is empty when either amount was not a number, and is then written as null; the two
    // unit prices are always strings.
    object.addOptional("unitPriceChange", unlessEmpty(requote.unitPriceChange));
    object.addOptional("oldOrderTotal", unlessEmpty(requote.oldOrderTotal));
    object.addOptional("newOrderTotal", unlessEmpty(requote.newOrderTotal));
    object.addOptional("orderTotalChange", unlessEmpty(requote.orderTotalChange));
    object.addOptional("revision", revision);
    object.close();
    return json;
}

}  // namespace bagquote
