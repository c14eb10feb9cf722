/*
 * Works out dates and reference codes for a quote letter. dateAfterDays adds days to a checked
 * date through std::chrono calendar types. quoteReference folds the form and the book into a
 * 32-bit FNV-1a hash and appends it to the date's digits.
 */
#include "report/letter_reference.h"

#include <chrono>
#include <cstdint>
#include <cstdio>

#include "engine/prices/price_book_texts.h"

namespace bagquote {
namespace {

std::string twoDigits(unsigned value) {
    // Pads to two digits: 7 gives "07", and 12 stays "12".
    return std::string(value < 10 ? "0" : "") + std::to_string(value);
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
    // Only a date that bookTextFault accepts as a book date reaches the fixed offsets below, which
    // read the year, month and day from their YYYY-MM-DD positions.
    if (!bookTextFault(date, BookText::date).empty()) return std::nullopt;
    using namespace std::chrono;
    const year_month_day start{year{static_cast<int>(number(date.substr(0, 4)))},
                               month{static_cast<unsigned>(number(date.substr(5, 2)))},
                               day{static_cast<unsigned>(number(date.substr(8)))}};
    // Going through sys_days rolls over month ends, year ends and leap days; a negative count
    // steps back.
    const year_month_day end{sys_days{start} + std::chrono::days{days}};
    return std::to_string(static_cast<int>(end.year())) + "-" +
           twoDigits(static_cast<unsigned>(end.month())) + "-" +
           twoDigits(static_cast<unsigned>(end.day()));
}

std::string quoteReference(const QuoteForm& form, const PriceBook& book, std::string_view date) {
    // This is the FNV-1a offset basis. Fields are hashed in kAllTextFields order, so reordering
    // the fields changes every reference.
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
    // Eight uppercase hex digits with leading zeros, plus the terminator, fill hex[9]: a hash of
    // 0xABC gives "00000ABC".
    std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(hash));
    return "BQ-" + digits + "-" + hex;
}

}  // namespace bagquote
