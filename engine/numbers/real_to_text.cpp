// Writing figures as text: the report's figures and the unit price.

#include "engine/numbers/real_to_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/numbers/decimal_digits.h"
#include "engine/numbers/portable_numbers.h"
#include "engine/numbers/powers_of_ten.h"

namespace bagquote {
namespace {

constexpr std::uint64_t kTenPower4 = kIntegerPowersOfTen[4];
constexpr std::uint64_t kTenPower12 = kIntegerPowersOfTen[12];
constexpr std::uint64_t kTenPower13 = kIntegerPowersOfTen[13];
constexpr std::uint64_t kTenPower16 = kIntegerPowersOfTen[16];
constexpr std::uint64_t kTenPower17 = kIntegerPowersOfTen[17];

// 13 significant digits, rounded half up twice: the exact value to 17 digits, then that to 13.
struct SignificantDigits {
    std::uint64_t digits = 0;  // all thirteen, trailing zeros too: 10^12 <= digits < 10^13
    int exponent = 0;          // of the first digit
};

// Rounds a positive finite double to 13 significant digits: leadingDigitsOf's digits lose their
// last digit, then four more, each time rounding half up, and the exponent follows any carry.
SignificantDigits roundToThirteenDigits(double positive) {
    const LeadingDigits leading = leadingDigitsOf(positive);
    int exponent = leading.exponent;
    std::uint64_t digits17 = leading.digits / 10 + (leading.digits % 10 >= 5 ? 1 : 0);
    // A carry out of all nines gives 10^17, one digit too many, so it becomes 10^16 and the
    // exponent rises by one.
    if (digits17 == kTenPower17) {
        digits17 = kTenPower16;
        ++exponent;
    }
    // For example, digits17 = 12345678901234567 gives 1234567890123 with remainder 4567, below
    // 5000, so there is no carry.
    std::uint64_t digits13 =
        digits17 / kTenPower4 + (digits17 % kTenPower4 >= kTenPower4 / 2 ? 1 : 0);
    if (digits13 == kTenPower13) {
        digits13 = kTenPower12;
        ++exponent;
    }
    return {digits13, exponent};
}

// "00" to "99": two digits written at once.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t n = 0; n < 100; ++n) {
        pairs[2 * n] = static_cast<char>('0' + n / 10);
        pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
    }
    return pairs;
}();

// The thirteen digits as characters, without the zeros that end them; the first digit stays.
class SignificantText {
public:
    // For 1500000000000 the 8-step leaves 15000, the 4-step fails, the 2-step leaves 150 and the
    // 1-step leaves 15, so length_ becomes 2 and the view is "15".
    explicit SignificantText(std::uint64_t digits13) {
        // Up to twelve zeros end the digits: a run of 8, 4, 2 and 1 taken off in turn.
        dropZeros<8>(digits13);
        dropZeros<4>(digits13);
        dropZeros<2>(digits13);
        dropZeros<1>(digits13);
        std::size_t at = length_;
        // Fills chars_ from the right, two digits at a time; an odd length leaves one digit for
        // chars_[0], while an even one ends with at at 0.
        for (; at >= 2; digits13 /= 100) {
            const std::size_t pair = static_cast<std::size_t>(digits13 % 100) * 2;
            chars_[--at] = kDigitPairs[pair + 1];
            chars_[--at] = kDigitPairs[pair];
        }
        if (at == 1) chars_[0] = static_cast<char>('0' + digits13);
    }
    [[nodiscard]] std::string_view view() const { return {chars_.data(), length_}; }

private:
    template <std::size_t zeros>
    void dropZeros(std::uint64_t& digits) {
        constexpr std::uint64_t kPower = kIntegerPowersOfTen[zeros];
        if (digits % kPower == 0) {
            digits /= kPower;
            length_ -= zeros;
        }
    }

    std::array<char, 13> chars_{};
    std::size_t length_ = chars_.size();
};

// 10^exponent rounded to the nearest double, as the decimal literal "1e<exponent>" would be.
double decimalPowerOfTen(int exponent) {
    // Exponents 0 to 22 come from the exact table; any other is read from its text by readDecimal.
    if (exponent >= 0 && exponent < static_cast<int>(kExactPowersOfTen.size())) {
        return kExactPowersOfTen[static_cast<std::size_t>(exponent)];
    }
    return readDecimal("1e" + std::to_string(exponent));
}

// Puts characters one after another into a buffer that the longest text fits.
class CharWriter {
public:
    // Writes with no bound check, so the caller's buffer must hold the whole text, as RealText's
    // 24 characters do.
    explicit CharWriter(char* start) : next_(start) {}
    void put(char c) { *next_++ = c; }
    void put(std::string_view part) {
        for (const char c : part) put(c);
    }
    void putZeros(std::size_t count) {
        for (; count > 0; --count) put('0');
    }
    // The three digits of an exponent below 1000.
    void putExponentDigits(int exponent) {
        // Expects 0 to 999: 308 is written "308" and 13 is written "013".
        const auto magnitude = static_cast<std::size_t>(exponent);
        put(static_cast<char>('0' + magnitude / 100));
        put(kDigitPairs[magnitude % 100 * 2]);
        put(kDigitPairs[magnitude % 100 * 2 + 1]);
    }
    [[nodiscard]] const char* next() const { return next_; }

private:
    char* next_;
};

void putPositional(const SignificantDigits& significant, CharWriter& out) {
    const SignificantText text(significant.digits);
    const std::string_view digits = text.view();
    const int exponent = significant.exponent;
    // An exponent below 0 means leading zeros: digits "123" at exponent -3 give "0.00123".
    if (exponent < 0) {
        out.put("0.");
        out.putZeros(static_cast<std::size_t>(-exponent - 1));
        out.put(digits);
        return;
    }
    const auto integerLength = static_cast<std::size_t>(exponent) + 1;
    // Digits that end before the point are padded: "15" at exponent 12 gives "15" followed by
    // eleven zeros.
    if (digits.size() <= integerLength) {
        out.put(digits);
        out.putZeros(integerLength - digits.size());
        return;
    }
    // Otherwise the point splits the digits: "12345" at exponent 2 gives "123.45".
    out.put(digits.substr(0, integerLength));
    out.put('.');
    out.put(digits.substr(integerLength));
}

void putExponential(const SignificantDigits& significant, CharWriter& out) {
    const SignificantText text(significant.digits);
    const std::string_view digits = text.view();
    // Digits "15" at exponent 13 give "1.5e+013"; a lone digit gives "1e+013" with no point.
    out.put(digits[0]);
    if (digits.size() > 1) {
        out.put('.');
        out.put(digits.substr(1));
    }
    out.put(significant.exponent < 0 ? "e-" : "e+");
    out.putExponentDigits(std::abs(significant.exponent));
}

void putRealText(double real, CharWriter& out) {
    // Every NaN, whatever its sign, and a zero of either sign are written without working out any
    // digits.
    if (std::isnan(real)) return out.put("-1.#IND");
    if (std::isinf(real)) return out.put(real > 0 ? "1.#INF" : "-1.#INF");
    if (real == 0) return out.put('0');
    const SignificantDigits significant = roundToThirteenDigits(std::fabs(real));
    if (real < 0) out.put('-');
    // The form is chosen by the exponent after rounding: 9999999999999.7 rounds up to 10^13,
    // exponent 13, and so is written "1e+013".
    if (significant.exponent >= -4 && significant.exponent <= 12) {
        putPositional(significant, out);
    } else {
        putExponential(significant, out);
    }
}

}  // namespace

RealText::RealText(double real) {
    CharWriter out(chars_.data());
    putRealText(real, out);
    length_ = static_cast<std::size_t>(out.next() - chars_.data());
}

std::string realToText(double real) { return std::string(RealText(real).view()); }

double roundHalfUpNudged(double real, int decimals) {
    decimals = std::max(decimals, 0);
    if (real == 0 || std::isnan(real)) return real;
    const double scale = decimalPowerOfTen(decimals);
    const double scaled = std::fabs(real) * scale;
    const double nudged = scaled + 1e-12;
    // A scaled value too large for a double comes back as infinity with the input's sign.
    if (std::isinf(nudged)) return std::copysign(nudged, real);
    double integer = std::trunc(nudged);
    const double fraction = nudged - integer;
    if (fraction >= 0.5) integer += 1;
    return std::copysign(integer / scale, real);
}

// For example, 2.5 at 2 places reads back as "2.5" and gains one zero, giving "2.50", while 3
// gains the point and two zeros, giving "3.00".
std::string realToFixedText(double real, int decimals) {
    decimals = std::max(decimals, 0);
    const RealText rounded(roundHalfUpNudged(real, decimals));
    const std::string_view digits = rounded.view();
    const auto wanted = static_cast<std::size_t>(decimals);
    const std::size_t point = digits.find('.');
    const std::size_t after = point == std::string_view::npos ? 0 : digits.size() - point - 1;
    std::string text;
    text.reserve(digits.size() + 1 + wanted);
    text += digits;
    if (point == std::string_view::npos) text += '.';
    if (after < wanted) text.append(wanted - after, '0');
    return text;
}

}  // namespace bagquote
