/*
 * Checks the texts of a price book by kind: a version, a calendar day, a decimal number written as
 * text, or a currency code. It also words each kind's limit for the key table. bookTextFault picks
 * one checker per kind. Each checker returns a message, or an empty view when the text passes. The
 * messages are fixed strings, and static asserts tie the numbers in them to the limits.
 */
#include "engine/prices/price_book_texts.h"

#include <algorithm>
#include <cstddef>

#include "engine/numbers/ascii.h"
#include "engine/numbers/utf8.h"

namespace bagquote {
namespace {

// The longest price a field could be given: more digits than a double holds.
constexpr std::size_t kMaxDecimalNumberLength = 20;
// The static assert below stops the build if the constant changes while this message still says
// 20.
constexpr std::string_view kDecimalNumberTooLong = "must be at most 20 characters";
static_assert(kMaxDecimalNumberLength == 20, "the message names the limit");

constexpr std::string_view kVersionTooLong = "must be at most 64 characters";
static_assert(kMaxVersionCharacters == 64, "the message names the limit");

std::string_view versionFault(std::string_view text) {
    std::size_t characters = 0;
    // Counts decoded characters, not bytes: "ü" is two bytes but one character toward the 64.
    for (std::size_t at = 0; at < text.size(); ++characters) {
        const DecodedCharacter character = decodeUtf8(text, at);
        // Refuses every C0 control and DEL, so tabs and line breaks cannot split the version over
        // lines.
        if (character.codePoint < 0x20 || character.codePoint == 0x7F) {
            return "must be one line of printable text";
        }
        at += character.length;
    }
    // Emptiness is known only after the loop, since a text of zero characters never enters it.
    if (characters == 0) return "must not be empty";
    if (characters > kMaxVersionCharacters) return kVersionTooLong;
    return {};
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int number(std::string_view digits) {
    int value = 0;
    // Only reached with the digit positions already checked, so at most four digits are read and
    // the value fits an int.
    for (const char c : digits) value = value * 10 + (c - '0');
    return value;
}

std::string_view dateFault(std::string_view text) {
    constexpr std::string_view kFault = "must be a day as YYYY-MM-DD";
    // The dashes sit at fixed positions, so "2024-2-29" fails on length before any digit is read.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return kFault;
    for (const std::size_t at : {0U, 1U, 2U, 3U, 5U, 6U, 8U, 9U}) {
        if (!isAsciiDigit(text[at])) return kFault;
    }
    const int year = number(text.substr(0, 4));
    const int month = number(text.substr(5, 2));
    const int day = number(text.substr(8, 2));
    constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Rejects months 00 and 13 and day 00 before the month's table is read, which also keeps month
    // - 1 inside the table.
    if (month < 1 || month > 12 || day < 1) return kFault;
    // Example: 2024-02-29 passes; 2023-02-29 fails; 1900 is not a leap year, while 2000 is.
    const int days = kDaysInMonth[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
    if (day > days) return kFault;
    return {};
}

std::string_view decimalNumberFault(std::string_view text) {
    constexpr std::string_view kFault = "must be a number of digits with at most one point";
    const std::size_t point = text.find('.');
    // With no point, npos makes whole the entire text and fraction empty.
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    const auto allDigits = [](std::string_view part) {
        for (const char c : part) {
            if (!isAsciiDigit(c)) return false;
        }
        return true;
    };
    // Example: "12.5" passes; ".5" fails for an empty whole part; "1.2.3" fails because the
    // fraction "2.3" holds a point.
    if (whole.empty() || !allDigits(whole) || !allDigits(fraction)) return kFault;
    // "12." has a point with nothing after it and is refused.
    if (point != std::string_view::npos && fraction.empty()) return kFault;
    // Length is checked last, so a well-formed but overlong number gets the length message.
    if (text.size() > kMaxDecimalNumberLength) return kDecimalNumberTooLong;
    return {};
}

std::string_view currencyCodeFault(std::string_view text) {
    // "usd", "US" and "USDT" all fail.
    const bool upperCase = text.size() == 3 && std::all_of(text.begin(), text.end(), [](char c) {
                               return c >= 'A' && c <= 'Z';
                           });
    return upperCase ? std::string_view{} : "must be three upper-case letters, such as USD";
}

}  // namespace

std::string bookTextLimitText(BookText kind) {
    switch (kind) {
        case BookText::version:
            return "one line of printable text, 1 to " + std::to_string(kMaxVersionCharacters) +
                   " characters";
        case BookText::date: return "a day of the calendar as YYYY-MM-DD";
        case BookText::decimalNumber:
            return "digits with at most one point, at most " +
                   std::to_string(kMaxDecimalNumberLength) + " characters";
        case BookText::currencyCode: return "three upper-case letters";
    }
    return {};
}

std::string_view bookTextFault(std::string_view text, BookText kind) {
    switch (kind) {
        case BookText::version: return versionFault(text);
        case BookText::date: return dateFault(text);
        case BookText::decimalNumber: return decimalNumberFault(text);
        case BookText::currencyCode: return currencyCodeFault(text);
    }
    return {};
}

}  // namespace bagquote
