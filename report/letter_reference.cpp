#include "report/letter_reference.h"

#include <cstdint>
#include <cstdio>

#include "engine/prices/price_book_texts.h"

namespace bagquote {
namespace {

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian; H. Hinnant's method).
long daysFromCivil(long year, long month, long day) {
    year -= month <= 2 ? 1 : 0;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::string civilFromDays(long days) {
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = days - era * 146097;
    const long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long shiftedMonth = (5 * dayOfYear + 2) / 153;
    const long day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const long month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    const auto twoDigits = [](long value) {
        return std::string(value < 10 ? "0" : "") + std::to_string(value);
    };
    return std::to_string(year) + "-" + twoDigits(month) + "-" + twoDigits(day);
}

long number(std::string_view digits) {
    long value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    return value;
}

void hashInto(std::uint32_t& hash, std::string_view text) {
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // A separator no text holds, so that "1" "23" and "12" "3" differ.
    hash ^= 0xFFu;
    hash *= 16777619u;
}

}  // namespace

std::optional<std::string> dateAfterDays(std::string_view date, long days) {
    if (!bookTextFault(date, BookText::date).empty()) return std::nullopt;
    const long start =
        daysFromCivil(number(date.substr(0, 4)), number(date.substr(5, 2)), number(date.substr(8)));
    return civilFromDays(start + days);
}

std::string quoteReference(const QuoteForm& form, const PriceBook& book, std::string_view date) {
    std::uint32_t hash = 2166136261u;
    for (const TextField field : kAllTextFields) hashInto(hash, form.text(field));
    hashInto(hash, form.styleText());
    for (const Choice choice : {Choice::plainFabric, Choice::laminated, Choice::invoice}) {
        hashInto(hash, form.isChecked(choice) ? "1" : "0");
    }
    hashInto(hash, book.version);
    hashInto(hash, book.date);
    std::string digits;
    for (const char c : date) {
        if (c != '-') digits += c;
    }
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(hash));
    return "BQ-" + digits + "-" + hex;
}

}  // namespace bagquote
