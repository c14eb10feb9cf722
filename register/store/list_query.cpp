/*
 * Builds the parameterised SELECT statements for the quote list and its count. listQuery and
 * countQuery each start a QueryBuilder, append a fixed head and pass it to addConditions, which
 * adds a WHERE or AND clause, with its bound values, for each part of the filter that is set.
 * listQuery then adds a keyset condition when paging after a row in save-time order, the ORDER BY
 * from kOrderColumns and LIMIT/OFFSET. All SQL text comes from constants here, while each filter
 * value goes into the builder's value list. Every condition and its binds must therefore be added
 * together, in the order of its placeholders.
 */
#include "register/store/list_query.h"

#include <array>

#include "register/detail_texts.h"
#include "register/register_clock.h"
#include "register/store/quote_rows.h"

namespace bagquote {
namespace {

// The quotes of the customers matched: gathered through the index by customer, or, where SQLite
// is to walk them by time, with the index by customer kept out of its way ("+").
constexpr DialectSql kOfCustomers{"q.customer_id IN (SELECT value FROM json_each(?))",
                                  "q.customer_id = ANY (CAST(? AS bigint[]))"};
// Both PostgreSQL texts are the same. Only the SQLite text differs, by the leading plus sign.
constexpr DialectSql kOfCustomersByTime{"+q.customer_id IN (SELECT value FROM json_each(?))",
                                        "q.customer_id = ANY (CAST(? AS bigint[]))"};
// A part of the customer's name, as SQLite and PostgreSQL each find one, of the number or of the
// note: the search key of each holds the key of the part (ASCII letters in lower case, nothing
// else changed).
constexpr DialectSql kAnyTextMatches{
    "(q.customer_id IN (SELECT id FROM customers WHERE instr(search_key, ?) > 0)"
    " OR instr(lower(q.number), ?) > 0 OR instr(lower(q.note), ?) > 0)",
    "(q.customer_id IN (SELECT id FROM customers WHERE strpos(search_key, ?) > 0)"
    " OR strpos(lower(q.number), ?) > 0"
    " OR strpos(translate(q.note, 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz'),"
    " ?) > 0)"};

// Open: a draft or sent quote that no later revision of its number replaces.
constexpr std::string_view kOpenOnly =
    "q.status IN (?, ?) AND NOT EXISTS (SELECT 1 FROM quotes later"
    " WHERE later.base_number = q.base_number AND later.revision > q.revision)";

// Gives the ORDER BY text of one order in both directions. Every order but number adds q.id as a
// tie-breaker, so rows with equal keys keep one order from page to page.
struct OrderColumns {
    ListOrder order;
    std::string_view ascending;
    std::string_view descending;
};

// listQuery indexes this array by the ListOrder value itself, so the rows must follow the enum's
// order. The static_assert below checks this.
constexpr std::array kOrderColumns{
    OrderColumns{ListOrder::savedAt, "q.saved_at, q.id", "q.saved_at DESC, q.id DESC"},
    OrderColumns{ListOrder::number, "q.base_number, q.revision",
                 "q.base_number DESC, q.revision DESC"},
    OrderColumns{ListOrder::customer, "q.customer, q.id", "q.customer DESC, q.id DESC"},
    OrderColumns{ListOrder::quantity, "q.quantity, q.id", "q.quantity DESC, q.id DESC"},
    OrderColumns{ListOrder::unitPrice, "q.unit_price_cents, q.id",
                 "q.unit_price_cents DESC, q.id DESC"},
    OrderColumns{ListOrder::orderTotal, "q.order_total_cents, q.id",
                 "q.order_total_cents DESC, q.id DESC"},
    OrderColumns{ListOrder::status, "q.status, q.id", "q.status DESC, q.id DESC"},
    OrderColumns{ListOrder::validUntil, "q.valid_until, q.id", "q.valid_until DESC, q.id DESC"},
};

// True only when row i holds the order whose value is i. The final check makes the array end
// exactly at validUntil, so no order up to it lacks a row.
constexpr bool orderColumnsFollowTheirOrders() {
    for (std::size_t index = 0; index < kOrderColumns.size(); ++index) {
        if (kOrderColumns[index].order != static_cast<ListOrder>(index)) return false;
    }
    return kOrderColumns.back().order == ListOrder::validUntil;
}
static_assert(orderColumnsFollowTheirOrders(), "one row per order, in order");

class QueryBuilder {
public:
    explicit QueryBuilder(SqlDialect dialect) : dialect_(dialect) {}

    // " WHERE condition" or " AND condition".
    void condition(std::string_view sql) {
        // conditions_ counts the clauses: the first one gets WHERE and later ones get AND. Every
        // filter condition must come through here, and ORDER BY and LIMIT must be appended after
        // the last one.
        query_.sql += conditions_++ == 0 ? " WHERE " : " AND ";
        query_.sql += sql;
    }
    // Made in place: GCC 12 takes a moved variant's text for uninitialised.
    void bind(std::int64_t number) {
        query_.values.emplace_back(std::in_place_type<std::int64_t>, number);
    }
    void bind(std::string text) {
        query_.values.emplace_back(std::in_place_type<std::string>, std::move(text));
    }
    void append(std::string_view sql) { query_.sql += sql; }
    SqlDialect dialect() const { return dialect_; }
    // Leaves query_ moved from, so take is the builder's last call.
    BoundQuery take() { return std::move(query_); }

private:
    SqlDialect dialect_;
    BoundQuery query_;
    int conditions_ = 0;
};

std::string word(QuoteStatus status) { return std::string(statusRow(status).word); }

// "expired" is not a stored status. It means a draft or sent quote whose valid_until lies before
// today. Every other shown status is cast straight to a QuoteStatus, which relies on the two enums
// sharing those values.
void addStatusCondition(QueryBuilder& query, ShownStatus shown, const std::string& today) {
    if (shown == ShownStatus::expired) {
        query.condition("q.status IN (?, ?) AND q.valid_until < ?");
        query.bind(word(QuoteStatus::draft));
        query.bind(word(QuoteStatus::sent));
        query.bind(today);
        return;
    }
    const auto status = static_cast<QuoteStatus>(shown);
    query.condition("q.status = ?");
    query.bind(word(status));
    // An open quote past its date shows "expired" instead.
    if (statusRow(status).open) {
        // Example: shown "sent" with today T gives status = 'sent' AND valid_until >= T. This
        // leaves out the sent quotes that show as expired.
        query.condition("q.valid_until >= ?");
        query.bind(today);
    }
}

// Each part of the filter that is set adds one condition and binds its values right after it. An
// empty filter adds nothing and leaves the statement without a WHERE.
void addConditions(QueryBuilder& query, const QuoteFilter& filter, const CustomerMatch* customers) {
    if (customers != nullptr) {
        query.condition(
            (customers->byTime ? kOfCustomersByTime : kOfCustomers).in(query.dialect()));
        // One bound value holds all matched ids, in the form that the dialect's fragment reads:
        // json_each in SQLite, an array cast to bigint[] in PostgreSQL.
        query.bind(customers->boundIds(query.dialect()));
    }
    if (!filter.anyText.empty()) {
        query.condition(kAnyTextMatches.in(query.dialect()));
        // The text is keyed the same way each customer's search_key is made. It is bound three
        // times, once for each placeholder of the fragment: name, number and note.
        const std::string key = customerSearchKey(filter.anyText);
        for (int place = 0; place < 3; ++place) query.bind(key);
    }
    if (filter.status) addStatusCondition(query, *filter.status, filter.today);
    if (filter.from) {
        // When startOfLocalDay cannot place the date, no lower bound is added and the filter's
        // start is dropped.
        if (const auto start = startOfLocalDay(*filter.from)) {
            query.condition("q.saved_at >= ?");
            // saved_at holds the count of the register clock's ticks, the same count that
            // insertQuote writes.
            query.bind(std::int64_t{start->time_since_epoch().count()});
        }
    }
    if (filter.to) {
        if (const auto day = startOfLocalDay(*filter.to)) {
            // Up to the start of the next day, whatever its length.
            const auto next = startOfLocalDay(localDateOf(*day + std::chrono::hours{36}));
            query.condition("q.saved_at < ?");
            // If the next day's start cannot be found, the day's own start is used instead, which
            // leaves that last day out.
            query.bind(std::int64_t{next.value_or(*day).time_since_epoch().count()});
        }
    }
    if (filter.openOnly) {
        query.condition(kOpenOnly);
        query.bind(word(QuoteStatus::draft));
        query.bind(word(QuoteStatus::sent));
    }
}

}  // namespace

BoundQuery listQuery(const QuoteFilter& filter, const ListPage& page, SqlDialect dialect,
                     const CustomerMatch* customers) {
    QueryBuilder query(dialect);
    query.append("SELECT ");
    query.append(kRecordColumns);
    query.append(" FROM quotes q JOIN price_books b ON b.id = q.price_book");
    addConditions(query, filter, customers);
    // Keyset paging applies only to the save-time order. The row the page follows is given as
    // (savedAt, row id), and the tuple comparison matches the ORDER BY "q.saved_at, q.id" in
    // either direction. Other orders page by OFFSET alone.
    if (page.after && page.order == ListOrder::savedAt) {
        query.condition(page.descending ? "(q.saved_at, q.id) < (?, ?)"
                                        : "(q.saved_at, q.id) > (?, ?)");
        query.bind(std::int64_t{page.after->savedAt.time_since_epoch().count()});
        query.bind(page.after->row);
    }
    const OrderColumns& order = kOrderColumns[static_cast<std::size_t>(page.order)];
    query.append(" ORDER BY ");
    query.append(page.descending ? order.descending : order.ascending);
    query.append(" LIMIT ? OFFSET ?");
    // LIMIT and OFFSET are bound last, after every condition value, to match their placeholders at
    // the end of the text.
    query.bind(static_cast<std::int64_t>(page.limit));
    query.bind(static_cast<std::int64_t>(page.offset));
    return query.take();
}

// Uses the same conditions as listQuery but without order, paging or the join, so the count covers
// every page and reads no column of the price book.
BoundQuery countQuery(const QuoteFilter& filter, SqlDialect dialect,
                      const CustomerMatch* customers) {
    QueryBuilder query(dialect);
    query.append("SELECT count(*) FROM quotes q");
    addConditions(query, filter, customers);
    return query.take();
}

}  // namespace bagquote
