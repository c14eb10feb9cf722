#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/form/quote_form.h"
#include "register/register_fault.h"
#include "register/sql/sql_connection.h"

namespace bagquote {

// The columns a list sorts and searches a quote by, beside the texts it shows.
struct QuoteSortKeys {
    std::optional<std::int64_t> quantity;  // a whole number of bags, else none
    std::optional<std::int64_t> unitPriceCents;
    std::optional<std::int64_t> orderTotalCents;
};

QuoteSortKeys sortKeysOf(const QuoteForm& form, std::string_view unitPrice,
                         std::string_view orderTotal);

// An amount with two decimals ("0.96", "-12.30") in cents; none for any other text or one too
// large to count.
std::optional<std::int64_t> centsOf(std::string_view amount);

// The id of a customer's row, made when it is the first quote for that name. Inside a
// transaction that writes.
Outcome<std::int64_t> customerIdFor(SqlConnection& connection, std::string_view customer);

}  // namespace bagquote
