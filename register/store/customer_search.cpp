/*
 * Finds the customers whose search key holds a given text and chooses how their quotes are listed
 * by comparing how many rows each way would read.
 */
#include "register/store/customer_search.h"

#include <array>

#include "register/detail_texts.h"

namespace bagquote {
namespace {

// Both spellings look for the key anywhere in search_key, a position above 0 meaning found.
constexpr DialectSql kMatchingCustomers{"SELECT id FROM customers WHERE instr(search_key, ?) > 0",
                                        "SELECT id FROM customers WHERE strpos(search_key, ?) > 0"};

}  // namespace

std::string CustomerMatch::boundIds(SqlDialect dialect) const {
    // Ids 3 and 7 give [3,7] for SQLite and {3,7} for PostgreSQL; no ids give an empty array.
    std::string list = dialect == SqlDialect::sqlite ? "[" : "{";
    for (std::size_t index = 0; index < ids.size(); ++index) {
        if (index > 0) list += ',';
        list += std::to_string(ids[index]);
    }
    return list + (dialect == SqlDialect::sqlite ? "]" : "}");
}

Outcome<CustomerMatch> matchCustomers(SqlConnection& connection, std::string_view part,
                                      std::size_t rowsWanted) {
    const std::array<SqlValue, 1> key{customerSearchKey(part)};
    Outcome<std::vector<SqlRow>> found =
        connection.run(kMatchingCustomers.in(connection.dialect()), key);
    if (!found) return found.fault();
    CustomerMatch match;
    match.ids.reserve(found->size());
    for (const SqlRow& row : *found) match.ids.push_back(integerOf(row[0]));
    // With no match there is nothing to list, and byTime stays false.
    if (match.ids.empty()) return match;
    // The largest ids count the rows well enough: rows are never deleted.
    Outcome<std::vector<SqlRow>> sizes =
        connection.run("SELECT (SELECT max(id) FROM quotes), (SELECT max(id) FROM customers)", {});
    if (!sizes) return sizes.fault();
    const auto quotes = static_cast<double>(integerOf(sizes->front()[0]));
    const auto customers =
        static_cast<double>(std::max<std::int64_t>(1, integerOf(sizes->front()[1])));
    const auto matching = static_cast<double>(match.ids.size());
    // Quotes read walking by time until the page is full, against quotes gathered.
    const double walked = static_cast<double>(rowsWanted) * customers / matching;
    const double gathered = matching * quotes / customers;
    match.byTime = walked < gathered;
    return match;
}

}  // namespace bagquote
