#pragma once

#include <string>
#include <vector>

#include "register/saved_quote.h"
#include "register/sql/sql_connection.h"
#include "register/store/customer_search.h"

namespace bagquote {

// A statement made of the program's own fragments, with the values it binds: the filter's texts
// are only ever values.
struct BoundQuery {
    std::string sql;
    std::vector<SqlValue> values;
};

// The records of a page of the list the filter asks for, in the page's order; the customers its
// part of a name matched, when it gives one.
BoundQuery listQuery(const QuoteFilter& filter, const ListPage& page, SqlDialect dialect,
                     const CustomerMatch* customers);
// How many quotes the filter finds.
BoundQuery countQuery(const QuoteFilter& filter, SqlDialect dialect,
                      const CustomerMatch* customers);

}  // namespace bagquote
