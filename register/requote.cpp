/*
 * Quotes a saved quote again with another book and works out, as exact decimal text, how its unit
 * price and order total changed. Amounts are parsed into a sign, a digit string and a count of
 * decimals. They are then aligned to the same decimals and length and added or subtracted digit by
 * digit, so no floating-point rounding enters. requote runs quoteToSave on the record's form and
 * details and fills in old and new figures with their changes.
 */
#include "register/requote.h"

#include <algorithm>
#include <utility>

namespace bagquote {
namespace {

// An amount as its sign, its digits and how many of them follow the point.
struct Amount {
    bool negative = false;
    std::string digits;
    std::size_t decimals = 0;
};

// Takes an optional leading '-', at least one digit, and optionally a '.' followed by at least one
// digit. "-12.50" gives negative, "1250" and 2 decimals; "+1", ".5", "5." and "" give none.
std::optional<Amount> amountOf(std::string_view text) {
    Amount amount;
    amount.negative = text.starts_with('-');
    if (amount.negative) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (whole.empty() || (point != std::string_view::npos && fraction.empty())) return std::nullopt;
    for (const std::string_view part : {whole, fraction}) {
        for (const char c : part) {
            if (c < '0' || c > '9') return std::nullopt;
        }
    }
    amount.digits = std::string(whole) + std::string(fraction);
    amount.decimals = fraction.size();
    return amount;
}

// Digit strings of the same length: whether a < b.
bool below(const std::string& a, const std::string& b) { return a < b; }

// a - b for digit strings of the same length with a >= b.
std::string minus(const std::string& a, const std::string& b) {
    std::string difference(a.size(), '0');
    int borrow = 0;
    // Runs from the last digit to the first; the at-- > 0 test stops at index 0 without the
    // unsigned index wrapping.
    for (std::size_t at = a.size(); at-- > 0;) {
        int digit = (a[at] - '0') - (b[at] - '0') - borrow;
        borrow = digit < 0 ? 1 : 0;
        // A negative digit borrows ten: 0 - 3 gives -3, borrow becomes 1 and the digit written is
        // '7'.
        difference[at] = static_cast<char>('0' + digit + borrow * 10);
    }
    return difference;
}

std::string plus(const std::string& a, const std::string& b) {
    // One extra leading place holds the final carry: "95" plus "07" gives "102".
    std::string sum(a.size() + 1, '0');
    int carry = 0;
    for (std::size_t at = a.size(); at-- > 0;) {
        const int digit = (a[at] - '0') + (b[at] - '0') + carry;
        carry = digit / 10;
        sum[at + 1] = static_cast<char>('0' + digit % 10);
    }
    sum[0] = static_cast<char>('0' + carry);
    return sum;
}

// Both to `decimals` places and the same number of digits.
void align(Amount& a, Amount& b) {
    const std::size_t decimals = std::max(a.decimals, b.decimals);
    // Pads with zeros after the digits, then before them. "0.96" ("096", 2) and "1.2" ("12", 1)
    // become "096" and "120", both with 2 decimals.
    a.digits.append(decimals - a.decimals, '0');
    b.digits.append(decimals - b.decimals, '0');
    a.decimals = b.decimals = decimals;
    const std::size_t size = std::max(a.digits.size(), b.digits.size());
    a.digits.insert(0, size - a.digits.size(), '0');
    b.digits.insert(0, size - b.digits.size(), '0');
}

std::string written(bool negative, std::string digits, std::size_t decimals) {
    // The index of the first non-zero digit, or the size when every digit is zero.
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    const bool zero = first == digits.size();
    // Keep one digit before the point.
    const std::size_t keep = std::min(first, digits.size() - decimals - 1);
    digits.erase(0, keep);
    if (decimals > 0) digits.insert(digits.size() - decimals, ".");
    return (zero ? "" : negative ? "-" : "+") + digits;
}

}  // namespace

std::string amountChange(std::string_view before, std::string_view after) {
    std::optional<Amount> old = amountOf(before);
    std::optional<Amount> now = amountOf(after);
    // Either text not an amount gives the empty change.
    if (!old || !now) return {};
    align(*old, *now);
    // now - old = now + (-old).
    const bool oldNegative = !old->negative;
    if (now->negative == oldNegative) {
        return written(now->negative, plus(now->digits, old->digits), now->decimals);
    }
    // When the signs differ, the larger magnitude minus the smaller takes the larger's sign. For
    // old 1.20 and new 0.96, "096" is below "120", so the result is "024" with old's flipped sign:
    // "-0.24".
    if (below(now->digits, old->digits)) {
        return written(oldNegative, minus(old->digits, now->digits), now->decimals);
    }
    // Equal magnitudes give all zeros, which written prints as "0.00" with no sign.
    return written(now->negative, minus(now->digits, old->digits), now->decimals);
}

Requote requote(const QuoteRecord& record, const PriceBook& book,
                std::shared_ptr<const StoredPriceBook> stored) {
    Requote result;
    result.number = record.number;
    // The revision keeps the record's form as entered and its customer details; only the book
    // changes.
    result.revision = quoteToSave(record.form, book, std::move(stored), record.details);
    result.oldUnitPrice = record.unitPrice;
    result.newUnitPrice = result.revision.unitPrice;
    result.unitPriceChange = amountChange(result.oldUnitPrice, result.newUnitPrice);
    result.oldOrderTotal = record.orderTotal;
    result.newOrderTotal = result.revision.orderTotal;
    result.orderTotalChange = amountChange(result.oldOrderTotal, result.newOrderTotal);
    return result;
}

}  // namespace bagquote
