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
    std::uint64_t digits = 0;  // without trailing zeros, at least one digit
    int exponent = 0;          // of the first digit
};

SignificantDigits roundToThirteenDigits(double positive) {
    const LeadingDigits leading = leadingDigitsOf(positive);
    int exponent = leading.exponent;
    std::uint64_t digits17 = leading.digits / 10 + (leading.digits % 10 >= 5 ? 1 : 0);
    if (digits17 == kTenPower17) {
        digits17 = kTenPower16;
        ++exponent;
    }
    std::uint64_t digits13 =
        digits17 / kTenPower4 + (digits17 % kTenPower4 >= kTenPower4 / 2 ? 1 : 0);
    if (digits13 == kTenPower13) {
        digits13 = kTenPower12;
        ++exponent;
    }
    while (digits13 % 10 == 0) digits13 /= 10;
    return {digits13, exponent};
}

// 10^exponent rounded to the nearest double, as the decimal literal "1e<exponent>" would be.
double decimalPowerOfTen(int exponent) {
    if (exponent >= 0 && exponent < static_cast<int>(kExactPowersOfTen.size())) {
        return kExactPowersOfTen[static_cast<std::size_t>(exponent)];
    }
    return readDecimal("1e" + std::to_string(exponent));
}

// The text is put together in a buffer of its own: the longest, "-1.234567890123e-308", fits.
class TextBuffer {
public:
    void put(char c) { text_[length_++] = c; }
    void put(std::string_view part) {
        for (const char c : part) put(c);
    }
    void putZeros(std::size_t count) {
        for (; count > 0; --count) put('0');
    }
    // The digits of a number, at least `width` of them.
    void putNumber(std::uint64_t number, std::size_t width = 1) {
        std::array<char, 20> reversed;  // filled before it is read
        std::size_t count = 0;
        do {
            reversed[count++] = static_cast<char>('0' + number % 10);
            number /= 10;
        } while (number != 0 || count < width);
        while (count > 0) put(reversed[--count]);
    }
    [[nodiscard]] std::string_view view() const { return {text_.data(), length_}; }

private:
    std::array<char, 32> text_{};
    std::size_t length_ = 0;
};

void putPositional(const SignificantDigits& significant, TextBuffer& out) {
    TextBuffer digitBuffer;
    digitBuffer.putNumber(significant.digits);
    const std::string_view digits = digitBuffer.view();
    const int exponent = significant.exponent;
    if (exponent < 0) {
        out.put("0.");
        out.putZeros(static_cast<std::size_t>(-exponent - 1));
        out.put(digits);
        return;
    }
    const auto integerLength = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerLength) {
        out.put(digits);
        out.putZeros(integerLength - digits.size());
        return;
    }
    out.put(digits.substr(0, integerLength));
    out.put('.');
    out.put(digits.substr(integerLength));
}

void putExponential(const SignificantDigits& significant, TextBuffer& out) {
    TextBuffer digitBuffer;
    digitBuffer.putNumber(significant.digits);
    const std::string_view digits = digitBuffer.view();
    out.put(digits[0]);
    if (digits.size() > 1) {
        out.put('.');
        out.put(digits.substr(1));
    }
    out.put(significant.exponent < 0 ? "e-" : "e+");
    constexpr std::size_t kExponentWidth = 3;
    out.putNumber(static_cast<std::uint64_t>(std::abs(significant.exponent)), kExponentWidth);
}

}  // namespace

std::string realToText(double real) {
    if (std::isnan(real)) return "-1.#IND";
    if (std::isinf(real)) return real > 0 ? "1.#INF" : "-1.#INF";
    if (real == 0) return "0";
    const SignificantDigits significant = roundToThirteenDigits(std::fabs(real));
    TextBuffer text;
    if (real < 0) text.put('-');
    if (significant.exponent >= -4 && significant.exponent <= 12) {
        putPositional(significant, text);
    } else {
        putExponential(significant, text);
    }
    return std::string(text.view());
}

double roundHalfUpNudged(double real, int decimals) {
    decimals = std::max(decimals, 0);
    if (real == 0 || std::isnan(real)) return real;
    const double scale = decimalPowerOfTen(decimals);
    const double scaled = std::fabs(real) * scale;
    const double nudged = scaled + 1e-12;
    if (std::isinf(nudged)) return std::copysign(nudged, real);
    double integer = std::trunc(nudged);
    const double fraction = nudged - integer;
    if (fraction >= 0.5) integer += 1;
    return std::copysign(integer / scale, real);
}

std::string realToFixedText(double real, int decimals) {
    decimals = std::max(decimals, 0);
    std::string text = realToText(roundHalfUpNudged(real, decimals));
    const std::size_t point = text.find('.');
    const auto wanted = static_cast<std::size_t>(decimals);
    if (point == std::string::npos) {
        text += '.';
        text.append(wanted, '0');
    } else if (const std::size_t after = text.size() - point - 1; after < wanted) {
        text.append(wanted - after, '0');
    }
    return text;
}

}  // namespace bagquote
