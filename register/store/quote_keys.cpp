/*
 * Derives the sortable columns stored beside a quote's texts and finds or adds the customer's row.
 * sortKeysOf turns the quantity field and the two shown amounts into integers, leaving a key empty
 * where its text does not parse. customerIdFor looks the name up, inserts it with its search key
 * when it is missing, and then reads the id again.
 */
#include "register/store/quote_keys.h"

#include <array>
#include <limits>
#include <string>

#include "register/detail_texts.h"
#include "report/price_breaks.h"

namespace bagquote {

std::optional<std::int64_t> centsOf(std::string_view amount) {
    const bool negative = amount.starts_with('-');
    if (negative) amount.remove_prefix(1);
    const std::size_t point = amount.find('.');
    // Requires exactly two digits after the point and at least one before it. "0.96" passes, while
    // ".96", "12" and "1.5" give none.
    if (point == 0 || point == std::string_view::npos || amount.size() - point != 3) {
        return std::nullopt;
    }
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max() / 10;
    std::int64_t cents = 0;
    // Digits are read left to right, skipping the point. For example, "-12.30" gives 1230, which
    // is negated to -1230.
    for (std::size_t at = 0; at < amount.size(); ++at) {
        if (at == point) continue;
        const char c = amount[at];
        if (c < '0' || c > '9' || cents > kLargest) return std::nullopt;
        cents = cents * 10 + (c - '0');
    }
    return negative ? -cents : cents;
}

QuoteSortKeys sortKeysOf(const QuoteForm& form, std::string_view unitPrice,
                         std::string_view orderTotal) {
    QuoteSortKeys keys;
    if (const auto quantity = wholeBagQuantity(form.text(TextField::quantity))) {
        keys.quantity = static_cast<std::int64_t>(*quantity);
    }
    keys.unitPriceCents = centsOf(unitPrice);
    keys.orderTotalCents = centsOf(orderTotal);
    return keys;
}

Outcome<std::int64_t> customerIdFor(SqlConnection& connection, std::string_view customer) {
    const std::array<SqlValue, 1> name{std::string(customer)};
    Outcome<std::vector<SqlRow>> found =
        connection.run("SELECT id FROM customers WHERE name = ?", name);
    if (!found) return found.fault();
    if (!found->empty()) return integerOf(found->front()[0]);
    // Another program may add the same name at the same time: then its row is the one.
    const std::array<SqlValue, 2> row{std::string(customer), customerSearchKey(customer)};
    Outcome<std::vector<SqlRow>> added = connection.run(
        "INSERT INTO customers (name, search_key) VALUES (?, ?) ON CONFLICT (name) DO NOTHING",
        row);
    if (!added) return added.fault();
    // Reads the id again instead of relying on the insert, because when another program's row won
    // the conflict nothing was inserted.
    found = connection.run("SELECT id FROM customers WHERE name = ?", name);
    if (!found) return found.fault();
    if (found->empty()) return RegisterFault{FaultKind::failed, "a customer's row went missing"};
    return integerOf(found->front()[0]);
}

}  // namespace bagquote
