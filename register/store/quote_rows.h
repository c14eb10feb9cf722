#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "register/quote_number.h"
#include "register/register_fault.h"
#include "register/saved_quote.h"
#include "register/sql/sql_connection.h"

namespace bagquote {

// The columns of a quote that QuoteRecord holds, for "SELECT ... FROM quotes q JOIN price_books
// b ON b.id = q.price_book", in the order recordOf reads them.
inline constexpr std::string_view kRecordColumns =
    "q.number, q.revision_of, q.saved_at, q.customer, q.contact, q.note, q.form, q.unit_price,"
    " q.order_total, b.version, b.date, b.digest, q.valid_until, q.status, q.status_reason,"
    " q.letter_language, q.letter_currency, q.letter_date, q.id";
inline constexpr std::size_t kRecordColumnCount = 19;

// The record a row of those columns holds.
QuoteRecord recordOf(const SqlRow& row);

// Inside a transaction that writes: the id of the book's row, the book stored when it is new.
Outcome<std::int64_t> priceBookIdFor(SqlConnection& connection, const StoredPriceBook& book);

// Inside a transaction that writes: the next serial of a year, never given before.
Outcome<std::uint64_t> nextSerial(SqlConnection& connection, int year);

// Inside a transaction that writes: an entry of the history of the quote with this id.
Result addStatusChange(SqlConnection& connection, const SqlValue& quoteId, RegisterTime at,
                       QuoteStatus status, std::string_view reason);

// Inside a transaction that writes: stores the quote under its number as a draft saved at `now`,
// with the first entry of its history.
Result insertQuote(SqlConnection& connection, const QuoteToSave& quote, const QuoteNumber& number,
                   const std::optional<std::string>& revisionOf, RegisterTime now);

}  // namespace bagquote
