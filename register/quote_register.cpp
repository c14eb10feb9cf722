/*
 * Implements the quote register over a RegisterStore. Each operation asks the store for a
 * connection for reading or writing, runs its SQL inside a Transaction, and wraps any fault with
 * what it was doing and the register's name. Saves check every text before touching the store,
 * then take the next serial of the local year or the next revision of a number inside the write
 * transaction, so the number and its row are committed together. Reads treat a null reading
 * connection as a register not made yet: find and changeStatus report an unknown number, list and
 * count report nothing.
 */
#include "register/quote_register.h"

#include <array>

#include "register/register_clock.h"
#include "register/store/list_query.h"
#include "register/store/quote_rows.h"
#include "register/store/register_store.h"
#include "register/store/transaction.h"

namespace bagquote {
namespace {

// Revisions of one number are made one after another: another program's next revision waits
// for this one's transaction. SQLite's write lock does so already.
constexpr DialectSql kHoldNumber{
    "SELECT id FROM quotes WHERE base_number = ? AND revision = 1",
    "SELECT id FROM quotes WHERE base_number = ? AND revision = 1 FOR UPDATE"};

// Keeps the fault's kind and prefixes its message, as in "cannot read the register R: <message>".
RegisterFault during(std::string_view doing, const std::string& name, RegisterFault fault) {
    fault.message = std::string(doing) + " the register " + name + ": " + fault.message;
    return fault;
}

RegisterFault unknownNumber(std::string_view number, const std::string& name) {
    return {FaultKind::unknownNumber,
            "no quote " + std::string(number) + " in the register " + name};
}

// The number as the register writes it, or why the text is none.
Outcome<QuoteNumber> numberOf(std::string_view text) {
    // Text that is no quote number is reported with the unknownNumber kind, with the two shapes a
    // number takes as a hint.
    if (const std::optional<QuoteNumber> number = parseQuoteNumber(text)) return *number;
    return RegisterFault{FaultKind::unknownNumber,
                         "not a quote number: \"" + std::string(text) +
                             "\" (numbers look like BQ-2026-000123 or BQ-2026-000123-r2)"};
}

// Reads the first four characters of the local "YYYY-MM-DD" digit by digit: "2026-03-01" gives
// 2026. The local day decides, so a save just after local midnight on 1 January counts in the new
// year.
int localYearOf(RegisterTime time) {
    const std::string date = localDateOf(time);
    int year = 0;
    for (const char c : date.substr(0, 4)) year = year * 10 + (c - '0');
    return year;
}

// Inside a transaction that writes: the next revision of the number's quote.
Outcome<QuoteNumber> nextRevision(SqlConnection& connection, const QuoteNumber& revised,
                                  const std::string& name) {
    // Any revision's number finds its row, and that row's base_number is shared by every revision
    // of the quote.
    const std::array<SqlValue, 1> number{revised.text()};
    Outcome<std::vector<SqlRow>> found =
        connection.run("SELECT base_number FROM quotes WHERE number = ?", number);
    if (!found) return during("cannot save to", name, found.fault());
    if (found->empty()) return unknownNumber(revised.text(), name);
    const std::array<SqlValue, 1> base{found->front()[0]};
    // Held before the maximum is read, so no other program's revision can land between reading the
    // maximum and inserting the next one.
    Outcome<std::vector<SqlRow>> held = connection.run(kHoldNumber.in(connection.dialect()), base);
    if (!held) return during("cannot save to", name, held.fault());
    Outcome<std::vector<SqlRow>> last =
        connection.run("SELECT max(revision) FROM quotes WHERE base_number = ?", base);
    if (!last) return during("cannot save to", name, last.fault());
    QuoteNumber next = revised;
    // With revisions 1 to 3 saved, naming any of them gives 4; the revision of the number named is
    // replaced.
    next.revision = static_cast<int>(integerOf(last->front()[0])) + 1;
    return next;
}

}  // namespace

// Stops at the first fault: the customer details first, then the form's fields in kAllTextFields
// order, then the style; each later check runs only while no fault is found.
std::optional<RegisterFault> quoteToSaveFault(const QuoteToSave& quote) {
    std::optional<std::string> fault = customerDetailsFault(quote.details);
    for (const TextField field : kAllTextFields) {
        if (!fault) fault = formTextFault(textFieldName(field), quote.form.text(field));
    }
    if (!fault) fault = formTextFault("style", quote.form.styleText());
    if (!fault) return std::nullopt;
    return RegisterFault{FaultKind::refusedText, "cannot save the quote: " + *fault};
}

QuoteRegister::QuoteRegister(const RegisterLocation& location,
                             std::chrono::milliseconds busyTimeout)
    : name_(location.shownName), store_(makeRegisterStore(location, busyTimeout)) {}

QuoteRegister::~QuoteRegister() = default;

Outcome<std::string> QuoteRegister::save(const QuoteToSave& quote, RegisterTime now) {
    // Checked before any connection is asked for, so a refused quote never opens or makes a
    // register.
    if (std::optional<RegisterFault> refused = quoteToSaveFault(quote)) return *refused;
    Outcome<SqlConnection*> connection = store_->forWriting();
    if (!connection) return connection.fault();
    Outcome<Transaction> transaction = Transaction::forWriting(**connection);
    if (!transaction) return during("cannot save to", name_, transaction.fault());
    const int year = localYearOf(now);
    // The serial is taken inside the write transaction, so two programs saving at once cannot get
    // the same number.
    Outcome<std::uint64_t> serial = nextSerial(**connection, year);
    if (!serial) return during("cannot save to", name_, serial.fault());
    // A first save is revision 1 and revises nothing, hence no revisionOf below.
    const QuoteNumber number{year, *serial, 1};
    if (Result inserted = insertQuote(**connection, quote, number, std::nullopt, now); !inserted) {
        return during("cannot save to", name_, inserted.fault());
    }
    if (Result committed = transaction->commit(); !committed) {
        return during("cannot save to", name_, committed.fault());
    }
    // The number is given back only after the commit has succeeded.
    return number.text();
}

Outcome<std::vector<std::string>> QuoteRegister::saveRevisions(std::span<const Revision> revisions,
                                                               RegisterTime now) {
    // Every quote is checked before the first is written, so one refused quote saves none of them.
    for (const Revision& revision : revisions) {
        if (std::optional<RegisterFault> refused = quoteToSaveFault(revision.quote)) {
            return *refused;
        }
    }
    Outcome<SqlConnection*> connection = store_->forWriting();
    if (!connection) return connection.fault();
    Outcome<Transaction> transaction = Transaction::forWriting(**connection);
    if (!transaction) return during("cannot save to", name_, transaction.fault());
    std::vector<std::string> numbers;
    for (const Revision& revision : revisions) {
        // A number that does not parse, met after others were inserted, returns before the commit,
        // so none of the batch is committed.
        Outcome<QuoteNumber> revised = numberOf(revision.revises);
        if (!revised) return revised.fault();
        // Two revisions of one number in a batch see each other within the transaction: the first
        // becomes -r2 and the second -r3.
        Outcome<QuoteNumber> next = nextRevision(**connection, *revised, name_);
        if (!next) return next.fault();
        // The quote revised is recorded as the number named, in its written form:
        // "bq-2026-000123-r2" is kept as "BQ-2026-000123-r2".
        if (Result inserted =
                insertQuote(**connection, revision.quote, *next, revised->text(), now);
            !inserted) {
            return during("cannot save to", name_, inserted.fault());
        }
        numbers.push_back(next->text());
    }
    if (Result committed = transaction->commit(); !committed) {
        return during("cannot save to", name_, committed.fault());
    }
    return numbers;
}

Outcome<SavedQuote> QuoteRegister::find(std::string_view text) {
    // Parsed first, so text that is no number is refused even when no register exists.
    Outcome<QuoteNumber> number = numberOf(text);
    if (!number) return number.fault();
    Outcome<SqlConnection*> connection = store_->forReading();
    if (!connection) return connection.fault();
    if (*connection == nullptr) return unknownNumber(number->text(), name_);
    Outcome<Transaction> transaction = Transaction::forReading(**connection);
    if (!transaction) return during("cannot read", name_, transaction.fault());
    const std::array<SqlValue, 1> value{number->text()};
    Outcome<std::vector<SqlRow>> rows =
        (*connection)
            ->run("SELECT " + std::string(kRecordColumns) +
                      ", q.report, b.text FROM quotes q JOIN price_books b ON b.id = q.price_book"
                      " WHERE q.number = ?",
                  value);
    if (!rows) return during("cannot read", name_, rows.fault());
    if (rows->empty()) return unknownNumber(number->text(), name_);
    const SqlRow& row = rows->front();
    SavedQuote quote;
    quote.record = recordOf(row);
    // The report and the book's text follow the record columns, at kRecordColumnCount and one past
    // it, as the SELECT lists them.
    quote.report = textOf(row[kRecordColumnCount]);
    quote.bookText = textOf(row[kRecordColumnCount + 1]);
    const std::array<SqlValue, 1> id{quote.record.row};
    Outcome<std::vector<SqlRow>> history =
        (*connection)
            ->run(
                "SELECT changed_at, status, reason FROM status_changes WHERE quote = ? ORDER BY id",
                id);
    if (!history) return during("cannot read", name_, history.fault());
    for (const SqlRow& change : *history) {
        // changed_at is stored as seconds since the epoch; a status word the table does not know
        // is read as draft.
        quote.history.push_back({RegisterTime{std::chrono::seconds{integerOf(change[0])}},
                                 statusNamed(textOf(change[1])).value_or(QuoteStatus::draft),
                                 textOf(change[2])});
    }
    if (Result ended = transaction->commit(); !ended) {
        return during("cannot read", name_, ended.fault());
    }
    return quote;
}

Outcome<std::vector<QuoteRecord>> QuoteRegister::list(const QuoteFilter& filter,
                                                      const ListPage& page) {
    Outcome<SqlConnection*> connection = store_->forReading();
    if (!connection) return connection.fault();
    std::vector<QuoteRecord> records;
    if (*connection == nullptr) return records;
    std::optional<CustomerMatch> customers;
    // A customer filter is first resolved to matching ids, asked for offset plus limit of them: 60
    // for offset 40 and limit 20.
    if (!filter.customer.empty()) {
        Outcome<CustomerMatch> matched =
            matchCustomers(**connection, filter.customer, page.offset + page.limit);
        if (!matched) return during("cannot read", name_, matched.fault());
        // No customer matches, so the list query is not run at all.
        if (matched->ids.empty()) return records;
        // Walking by time finds a page only in the order of time.
        if (page.order != ListOrder::savedAt) matched->byTime = false;
        customers = std::move(*matched);
    }
    const BoundQuery query =
        listQuery(filter, page, (*connection)->dialect(), customers ? &*customers : nullptr);
    Outcome<std::vector<SqlRow>> rows = (*connection)->run(query.sql, query.values);
    if (!rows) return during("cannot read", name_, rows.fault());
    records.reserve(rows->size());
    for (const SqlRow& row : *rows) records.push_back(recordOf(row));
    return records;
}

Outcome<std::uint64_t> QuoteRegister::count(const QuoteFilter& filter) {
    Outcome<SqlConnection*> connection = store_->forReading();
    if (!connection) return connection.fault();
    if (*connection == nullptr) return std::uint64_t{0};
    std::optional<CustomerMatch> customers;
    if (!filter.customer.empty()) {
        // Counting has no page, so it asks for no limit and never walks by time.
        Outcome<CustomerMatch> matched = matchCustomers(**connection, filter.customer, 0);
        if (!matched) return during("cannot read", name_, matched.fault());
        if (matched->ids.empty()) return std::uint64_t{0};
        matched->byTime = false;
        customers = std::move(*matched);
    }
    const BoundQuery query =
        countQuery(filter, (*connection)->dialect(), customers ? &*customers : nullptr);
    Outcome<std::vector<SqlRow>> rows = (*connection)->run(query.sql, query.values);
    if (!rows) return during("cannot read", name_, rows.fault());
    // The count query gives one row with the count in its first column.
    return static_cast<std::uint64_t>(integerOf(rows->front()[0]));
}

Result QuoteRegister::changeStatus(std::string_view text, QuoteStatus status,
                                   std::string_view reason, RegisterTime now) {
    Outcome<QuoteNumber> number = numberOf(text);
    if (!number) return number.fault();
    // The reason is held to the reason row's rules: UTF-8, no control characters, at most 500
    // characters.
    if (std::optional<std::string> refused = detailTextFault(DetailText::reason, reason)) {
        return RegisterFault{FaultKind::refusedText, "cannot change the status: " + *refused};
    }
    // A register not made yet has no quote to change: it is not made for that.
    Outcome<SqlConnection*> existing = store_->forReading();
    if (!existing) return existing.fault();
    if (*existing == nullptr) return unknownNumber(number->text(), name_);
    Outcome<SqlConnection*> connection = store_->forWriting();
    if (!connection) return connection.fault();
    Outcome<Transaction> transaction = Transaction::forWriting(**connection);
    if (!transaction) return during("cannot change a status in", name_, transaction.fault());
    const std::string word(statusRow(status).word);
    const std::array<SqlValue, 3> values{word, std::string(reason), number->text()};
    // RETURNING id gives the changed row in the same statement; each revision is its own row, so
    // only the revision named changes.
    Outcome<std::vector<SqlRow>> updated =
        (*connection)
            ->run("UPDATE quotes SET status = ?, status_reason = ? WHERE number = ? RETURNING id",
                  values);
    if (!updated) return during("cannot change a status in", name_, updated.fault());
    if (updated->empty()) return unknownNumber(number->text(), name_);
    // The history row is written in the same transaction as the status, so both are kept or
    // neither is.
    const Result history = addStatusChange(**connection, updated->front()[0], now, status, reason);
    if (!history) return during("cannot change a status in", name_, history.fault());
    if (Result committed = transaction->commit(); !committed) {
        return during("cannot change a status in", name_, committed.fault());
    }
    return Done{};
}

}  // namespace bagquote
