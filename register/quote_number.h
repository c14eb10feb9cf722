#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bagquote {

// A register's quote number: "BQ-", the year it was first saved, "-" and its serial in that
// year of at least six digits; a revision adds "-r2", "-r3", ... The first save of a number is
// its revision 1, which adds nothing.
struct QuoteNumber {
    int year = 0;
    std::uint64_t serial = 0;
    int revision = 1;

    // "BQ-2026-000123", without the revision.
    std::string baseText() const;
    // "BQ-2026-000123" or "BQ-2026-000123-r2".
    std::string text() const;
};

// The number a text spells, letters in either case ("bq-2026-000123-R2"); none for any other
// text: another prefix, a year that is not four digits, a serial of fewer than six, "-r0" or
// "-r1".
std::optional<QuoteNumber> parseQuoteNumber(std::string_view text);

}  // namespace bagquote
