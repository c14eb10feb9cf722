// Exact decimal digits of a double. Rounding half up at the 17th digit needs the true 18th digit,
// which no correctly rounded formatter gives when the digits after it are a run of nines.

#include "engine/numbers/decimal_digits.h"

#include <array>
#include <cstddef>

#include "engine/numbers/portable_numbers.h"
#include "engine/numbers/powers_of_ten.h"

namespace bagquote {
namespace {

__extension__ using Uint128 = unsigned __int128;

constexpr int kDigitsKept = 18;

// Collects significant digits, counting those dropped after the 18th.
class DigitCollector {
public:
    void push(unsigned digit) {
        if (count_ == 0 && digit == 0) {
            --leadingZeroShift_;
            return;
        }
        if (count_ < kDigitsKept) digits_ = digits_ * 10 + digit;
        ++count_;
    }
    // The next `length` digits at once, given as a number below 10^length; the first of them is
    // not a leading zero.
    void pushBlock(std::uint64_t block, int length) {
        digits_ = digits_ * kIntegerPowersOfTen[static_cast<std::size_t>(length)] + block;
        count_ += length;
    }
    // The first digits of all, into a collector that holds none yet: an integer above zero of
    // `length` digits, of which the first 18 are kept.
    void pushLeadingInteger(std::uint64_t integer, int length) {
        const int dropped = length > kDigitsKept ? length - kDigitsKept : 0;
        digits_ = integer / kIntegerPowersOfTen[static_cast<std::size_t>(dropped)];
        count_ = length;
    }
    [[nodiscard]] bool started() const { return count_ > 0; }
    [[nodiscard]] int wanted() const { return count_ < kDigitsKept ? kDigitsKept - count_ : 0; }
    [[nodiscard]] bool full() const { return count_ >= kDigitsKept; }
    // `integerDigits` digits of the value stood before the decimal point.
    [[nodiscard]] LeadingDigits finish(int integerDigits) const {
        LeadingDigits result{digits_, 0};
        for (int k = count_; k < kDigitsKept; ++k) result.digits *= 10;
        result.exponent = integerDigits > 0 ? integerDigits - 1 : leadingZeroShift_ - 1;
        return result;
    }

private:
    std::uint64_t digits_ = 0;
    int count_ = 0;
    int leadingZeroShift_ = 0;
};

// How many decimal digits a number above zero has.
int decimalLength(std::uint64_t number) {
    int length = 1;
    while (length < static_cast<int>(kIntegerPowersOfTen.size()) &&
           number >= kIntegerPowersOfTen[static_cast<std::size_t>(length)]) {
        ++length;
    }
    return length;
}

int pushIntegerDigits(Uint128 integer, DigitCollector& collector) {
    if (integer == 0) return 0;
    if (integer <= UINT64_MAX) {
        // The usual integer part, pushed at once rather than digit by digit.
        const auto small = static_cast<std::uint64_t>(integer);
        const int length = decimalLength(small);
        collector.pushLeadingInteger(small, length);
        return length;
    }
    std::array<unsigned, 40> reversed;  // filled before it is read
    int length = 0;
    // 128-bit division is slow; the digits below the top 64 bits are taken with it.
    while (integer > UINT64_MAX) {
        reversed[static_cast<std::size_t>(length++)] = static_cast<unsigned>(integer % 10);
        integer /= 10;
    }
    for (auto small = static_cast<std::uint64_t>(integer); small != 0; small /= 10) {
        reversed[static_cast<std::size_t>(length++)] = static_cast<unsigned>(small % 10);
    }
    for (int k = length - 1; k >= 0; --k) collector.push(reversed[static_cast<std::size_t>(k)]);
    return length;
}

}  // namespace

LeadingDigits leadingDigitsExact(double positive) {
    const ExactDecimal exact = exactDecimalOf(positive);
    LeadingDigits leading{0, exact.exponent};
    for (std::size_t k = 0; k < std::size_t{kDigitsKept}; ++k) {
        const char digit = k < exact.digits.size() ? exact.digits[k] : '0';
        leading.digits = leading.digits * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    return leading;
}

LeadingDigits leadingDigitsOf(double positive) {
    const auto bits = bitsOfReal(positive);
    const auto biasedExponent = static_cast<int>(bits >> 52);
    if (biasedExponent == 0) return leadingDigitsExact(positive);  // subnormal
    const std::uint64_t mantissa =
        (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int binaryExponent = biasedExponent - 1075;  // positive = mantissa × 2^binaryExponent

    DigitCollector collector;
    if (binaryExponent >= 0) {
        if (binaryExponent > 74) return leadingDigitsExact(positive);
        const int integerDigits = pushIntegerDigits(Uint128{mantissa} << binaryExponent, collector);
        return collector.finish(integerDigits);
    }
    // The fraction times 10 must fit: fraction < 2^shift, so shift + 4 bits.
    const int shift = -binaryExponent;
    if (shift > 124) return leadingDigitsExact(positive);
    const Uint128 mask = (Uint128{1} << shift) - 1;
    const Uint128 integer = shift >= 64 ? 0 : Uint128{mantissa >> shift};
    Uint128 fraction = Uint128{mantissa} & mask;
    const int integerDigits = pushIntegerDigits(integer, collector);
    constexpr int kShortFraction = 64;
    if (shift <= kShortFraction) {
        // Past its leading zeros, a fraction below 2^64 gives all the digits still wanted from
        // one product: fraction × 10^18 < 2^128.
        while (!collector.started() && fraction != 0 && ((fraction * 10) >> shift) == 0) {
            fraction *= 10;
            collector.push(0);
        }
        const int wanted = collector.wanted();
        const Uint128 scaled = fraction * kIntegerPowersOfTen[static_cast<std::size_t>(wanted)];
        collector.pushBlock(static_cast<std::uint64_t>(scaled >> shift), wanted);
        return collector.finish(integerDigits);
    }
    while (fraction != 0 && !collector.full()) {
        fraction *= 10;
        collector.push(static_cast<unsigned>(fraction >> shift));
        fraction &= mask;
    }
    return collector.finish(integerDigits);
}

}  // namespace bagquote
