/*
 * Turns number texts into a sign, a digit string and a scale, multiplies digit strings by a 64-bit
 * factor, rounds half up to cents and puts the sign back, so that a product never passes through a
 * double. Comparisons of cent amounts work on the same parsed form, by length and then digit by
 * digit.
 */
#include "report/exact_decimal.h"

#include <algorithm>
#include <charconv>

namespace bagquote {
namespace {

// The texts that are not a number carry a '#': "1.#INF", "-1.#IND".
bool isNumberText(std::string_view text) { return text.find('#') == std::string_view::npos; }

// A result that rounded to zero drops its sign, so -0.004 gives "0.00" and not "-0.00".
std::string signedAmount(bool negative, std::string magnitude) {
    const bool zero = magnitude.find_first_not_of("0.") == std::string::npos;
    return negative && !zero ? "-" + magnitude : magnitude;
}

// The value fits in 64 bits only for up to 19 digits, the limit set on a factor.
std::uint64_t digitsValue(const std::string& digits) {
    std::uint64_t value = 0;
    for (const char c : digits) value = value * 10 + static_cast<std::uint64_t>(c - '0');
    return value;
}

}  // namespace

ExactDecimal parseDecimalText(std::string_view text) {
    ExactDecimal decimal;
    if (text.starts_with('-')) {
        decimal.negative = true;
        text.remove_prefix(1);
    }
    // Without an 'e', find gives npos, which min turns into the end, so the whole text is
    // mantissa.
    const std::size_t exponentAt = std::min(text.find('e'), text.size());
    const std::string_view mantissa = text.substr(0, exponentAt);
    for (const char c : mantissa) {
        if (c != '.') decimal.digits += c;
    }
    const std::size_t point = mantissa.find('.');
    // "12.30" gives digits "1230" with scale 2; "1.5e+013" gives "15" with scale 1 - 13 = -12.
    decimal.scale =
        point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    if (exponentAt < text.size()) {
        // "e+013" or "e-05", perhaps followed by the padding ".00".
        std::string_view exponent = text.substr(exponentAt + 1);
        exponent = exponent.substr(0, exponent.find('.'));
        if (exponent.starts_with('+')) exponent.remove_prefix(1);
        int power = 0;
        std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
        decimal.scale -= power;
    }
    return decimal;
}

std::string multiplyDigits(const std::string& digits, std::uint64_t factor) {
    // Twenty spare places take the final carry, since a 64-bit factor has at most 20 digits.
    std::string product(digits.size() + 20, '0');
    std::uint64_t carry = 0;
    std::size_t out = product.size();
    for (std::size_t i = digits.size(); i-- > 0;) {
        const std::uint64_t value = static_cast<std::uint64_t>(digits[i] - '0') * factor + carry;
        product[--out] = static_cast<char>('0' + value % 10);
        carry = value / 10;
    }
    while (carry > 0) {
        product[--out] = static_cast<char>('0' + carry % 10);
        carry /= 10;
    }
    return product.substr(out);
}

std::string withTwoDecimals(std::string digits, int scale) {
    if (scale < 2) {
        digits.append(static_cast<std::size_t>(2 - scale), '0');
    } else if (scale > 2) {
        const auto dropped = static_cast<std::size_t>(scale - 2);
        // Padding keeps one digit before the dropped ones: "5" at scale 3 (0.005) becomes "05",
        // rounds up to "1" and ends as "0.01".
        if (digits.size() < dropped + 1) digits.insert(0, dropped + 1 - digits.size(), '0');
        // Only the first dropped digit decides, so this is half up on the magnitude.
        const bool roundUp = digits[digits.size() - dropped] >= '5';
        digits.resize(digits.size() - dropped);
        for (std::size_t i = digits.size(); roundUp && i-- > 0;) {
            if (digits[i] == '9') {
                digits[i] = '0';
                // A carry out of all nines adds a leading 1: "995" at scale 3 becomes "100", that
                // is 1.00.
                if (i == 0) digits.insert(0, "1");
            } else {
                ++digits[i];
                break;
            }
        }
    }
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    // Leading zeros go, but three digits stay so one precedes the point: "00123" gives "1.23" and
    // "005" gives "0.05".
    const std::size_t firstKept = std::min(digits.find_first_not_of('0'), digits.size() - 3);
    digits.erase(0, firstKept);
    digits.insert(digits.size() - 2, ".");
    return digits;
}

std::string roundedProductText(std::string_view number, std::string_view factor) {
    const ExactDecimal a = parseDecimalText(number);
    ExactDecimal b = parseDecimalText(factor);
    // Leading zeros ("0.1375" gives "01375") would only shorten what fits in 19 digits.
    b.digits.erase(0, std::min(b.digits.find_first_not_of('0'), b.digits.size()));
    const std::string product = multiplyDigits(a.digits, digitsValue(b.digits));
    // The scales add as in any product: "12.30" times "0.1375" multiplies 1230 by 1375 at scale 6,
    // 1.691250, giving "1.69".
    return signedAmount(a.negative != b.negative, withTwoDecimals(product, a.scale + b.scale));
}

bool amountIsBelow(std::string_view amount, std::string_view other) {
    // A text that is not a number is never below anything, and nothing is below it.
    if (!isNumberText(amount) || !isNumberText(other)) return false;
    const ExactDecimal a = parseDecimalText(amount);
    const ExactDecimal b = parseDecimalText(other);
    const auto trimmed = [](const std::string& digits) {
        return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    };
    const std::string x = trimmed(a.digits);
    const std::string y = trimmed(b.digits);
    // A negative zero such as "-0.00" trims to no digits and counts as not negative.
    const bool aNegative = a.negative && !x.empty();
    const bool bNegative = b.negative && !y.empty();
    if (aNegative != bNegative) return aNegative;
    // Both texts have two decimals: compare the magnitudes as whole numbers of cents.
    const bool magnitudeBelow = x.size() != y.size() ? x.size() < y.size() : x < y;
    const bool magnitudeAbove = x.size() != y.size() ? x.size() > y.size() : x > y;
    // Among negatives, the larger magnitude is the smaller amount.
    return aNegative ? magnitudeAbove : magnitudeBelow;
}

}  // namespace bagquote
