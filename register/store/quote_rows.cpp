/*
 * Reads and writes the rows of the quotes table and the rows it refers to. recordOf turns a row of
 * kRecordColumns into a QuoteRecord by column position. insertQuote runs inside a writing
 * transaction: it finds or stores the price book and the customer, computes the sort keys and the
 * last valid day, inserts the quote as a draft and adds its first status change. nextSerial hands
 * out serials for each year through an upsert on number_counters.
 */
#include "register/store/quote_rows.h"

#include <array>
#include <vector>

#include "register/register_clock.h"
#include "register/saved_form.h"
#include "register/store/quote_keys.h"
#include "report/letter_reference.h"

namespace bagquote {
namespace {

// Columns 15 to 17 hold the letter, and a null language means the quote has none. An unknown
// language code reads as chinese.
std::optional<LetterRecord> letterOf(const SqlRow& row) {
    const std::optional<std::string> language = optionalTextOf(row[15]);
    if (!language) return std::nullopt;
    LetterRecord letter;
    letter.language = letterLanguageCoded(*language).value_or(LetterLanguage::chinese);
    letter.currency = optionalTextOf(row[16]);
    letter.date = textOf(row[17]);
    return letter;
}

// Gives the stored code for a language, the reverse of letterLanguageCoded. If no entry matches,
// it returns the first entry's code.
std::string_view languageCode(LetterLanguage language) {
    for (const LetterLanguageName& name : kLetterLanguages) {
        if (name.language == language) return name.code;
    }
    return kLetterLanguages.front().code;
}

// The last day the quote holds: its letter's date, or the local day it is saved, and the
// book's days after.
std::string validUntil(const QuoteToSave& quote, RegisterTime now) {
    const std::string saved = localDateOf(now);
    if (quote.letter) {
        // If the letter's date cannot be moved by validDays, the day of saving is used. If that
        // also fails, the result is the day of saving itself.
        if (auto day = dateAfterDays(quote.letter->date, quote.book->validDays)) return *day;
    }
    return dateAfterDays(saved, quote.book->validDays).value_or(saved);
}

}  // namespace

QuoteRecord recordOf(const SqlRow& row) {
    QuoteRecord record;
    record.number = textOf(row[0]);
    record.revisionOf = optionalTextOf(row[1]);
    // saved_at holds whole seconds since the epoch, as insertQuote writes them.
    record.savedAt = RegisterTime{std::chrono::seconds{integerOf(row[2])}};
    record.details = {textOf(row[3]), textOf(row[4]), textOf(row[5])};
    // A form whose saved JSON cannot be read becomes an empty MemoryForm, so one bad row does not
    // fail the whole list.
    record.form = formFromSavedJson(textOf(row[6])).value_or(MemoryForm{});
    record.unitPrice = textOf(row[7]);
    record.orderTotal = textOf(row[8]);
    record.bookVersion = textOf(row[9]);
    record.bookDate = textOf(row[10]);
    record.bookDigest = textOf(row[11]);
    record.validUntil = textOf(row[12]);
    // An unknown status word reads as draft.
    record.status = statusNamed(textOf(row[13])).value_or(QuoteStatus::draft);
    record.statusReason = textOf(row[14]);
    record.letter = letterOf(row);
    // Column 18 is q.id, the value that listQuery's paging compares with q.id.
    record.row = integerOf(row[18]);
    return record;
}

// Books are keyed by their digest, so a book with the same digest reuses its row and its text is
// stored once. The insert ignores a conflict and the row is then read again, as in customerIdFor.
Outcome<std::int64_t> priceBookIdFor(SqlConnection& connection, const StoredPriceBook& book) {
    const std::array<SqlValue, 1> digest{book.digest};
    constexpr std::string_view kFind = "SELECT id FROM price_books WHERE digest = ?";
    Outcome<std::vector<SqlRow>> found = connection.run(kFind, digest);
    if (!found) return found.fault();
    if (!found->empty()) return integerOf(found->front()[0]);
    const std::array<SqlValue, 4> row{book.digest, book.version, book.date, book.text};
    Outcome<std::vector<SqlRow>> stored = connection.run(
        "INSERT INTO price_books (digest, version, date, text) VALUES (?, ?, ?, ?)"
        " ON CONFLICT (digest) DO NOTHING",
        row);
    if (!stored) return stored.fault();
    found = connection.run(kFind, digest);
    if (!found) return found.fault();
    if (found->empty()) return RegisterFault{FaultKind::failed, "a price book's row went missing"};
    return integerOf(found->front()[0]);
}

Outcome<std::uint64_t> nextSerial(SqlConnection& connection, int year) {
    const std::array<SqlValue, 1> value{std::int64_t{year}};
    // The first call for a year inserts last = 1, and each later call adds one. RETURNING gives
    // the new value, so three saves in a year get 1, 2 and 3.
    Outcome<std::vector<SqlRow>> counted = connection.run(
        "INSERT INTO number_counters (year, last) VALUES (?, 1)"
        " ON CONFLICT (year) DO UPDATE SET last = number_counters.last + 1 RETURNING last",
        value);
    if (!counted) return counted.fault();
    if (counted->empty()) return RegisterFault{FaultKind::failed, "no number was counted"};
    return static_cast<std::uint64_t>(integerOf(counted->front()[0]));
}

Result addStatusChange(SqlConnection& connection, const SqlValue& quoteId, RegisterTime at,
                       QuoteStatus status, std::string_view reason) {
    // changed_at uses the same seconds count as saved_at.
    const std::array<SqlValue, 4> change{quoteId, std::int64_t{at.time_since_epoch().count()},
                                         std::string(statusRow(status).word), std::string(reason)};
    Outcome<std::vector<SqlRow>> added = connection.run(
        "INSERT INTO status_changes (quote, changed_at, status, reason) VALUES (?, ?, ?, ?)",
        change);
    if (!added) return added.fault();
    return Done{};
}

Result insertQuote(SqlConnection& connection, const QuoteToSave& quote, const QuoteNumber& number,
                   const std::optional<std::string>& revisionOf, RegisterTime now) {
    Outcome<std::int64_t> book = priceBookIdFor(connection, *quote.book);
    if (!book) return book.fault();
    Outcome<std::int64_t> customer = customerIdFor(connection, quote.details.customer);
    if (!customer) return customer.fault();
    const QuoteSortKeys keys = sortKeysOf(quote.form, quote.unitPrice, quote.orderTotal);
    const std::int64_t savedAt = now.time_since_epoch().count();
    const std::string_view draft = statusRow(QuoteStatus::draft).word;
    std::optional<std::string> language;
    std::optional<std::string> letterDate;
    if (quote.letter) {
        language = std::string(languageCode(quote.letter->language));
        letterDate = quote.letter->date;
    }
    // Holds 23 values in the column order of the INSERT below. Optional ones become null through
    // valueOf, and status_reason starts empty.
    const std::array<SqlValue, 23> values{
        number.text(),
        number.baseText(),
        std::int64_t{number.revision},
        valueOf(revisionOf),
        savedAt,
        quote.details.customer,
        quote.details.contact,
        quote.details.note,
        savedFormJson(quote.form),
        quote.unitPrice,
        quote.orderTotal,
        quote.report,
        *book,
        validUntil(quote, now),
        valueOf(language),
        valueOf(quote.letter ? quote.letter->currency : std::nullopt),
        valueOf(letterDate),
        std::string(draft),
        std::string(),
        *customer,
        valueOf(keys.quantity),
        valueOf(keys.unitPriceCents),
        valueOf(keys.orderTotalCents),
    };
    Outcome<std::vector<SqlRow>> inserted = connection.run(
        "INSERT INTO quotes (number, base_number, revision, revision_of, saved_at, customer,"
        " contact, note, form, unit_price, order_total, report, price_book, valid_until,"
        " letter_language, letter_currency, letter_date, status, status_reason, customer_id,"
        " quantity, unit_price_cents, order_total_cents)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING "
        "id",
        values);
    if (!inserted) return inserted.fault();
    // The id returned by the single insert ties the first history entry, a draft with no reason,
    // to the new quote.
    return addStatusChange(connection, inserted->front()[0], now, QuoteStatus::draft, "");
}

}  // namespace bagquote
