#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "register/register_fault.h"
#include "register/sql/sql_connection.h"

namespace bagquote {

// The customers whose names hold a part, and how a list newest first best finds their quotes.
struct CustomerMatch {
    std::vector<std::int64_t> ids;
    // Walk all quotes newest first, keeping theirs, rather than gather every quote of each and
    // sort them: for a part that many customers share, the first page is soon found that way;
    // for one customer's, only the gathering finds it without reading the whole register.
    bool byTime = false;

    // The ids as a statement binds them: a JSON array for SQLite's json_each, an array literal
    // for PostgreSQL.
    std::string boundIds(SqlDialect dialect) const;
};

// Finds the customers (by their search keys) and weighs the two ways for a page that ends at
// the `rowsWanted`th quote, by the quotes and customers the register holds.
Outcome<CustomerMatch> matchCustomers(SqlConnection& connection, std::string_view part,
                                      std::size_t rowsWanted);

}  // namespace bagquote
