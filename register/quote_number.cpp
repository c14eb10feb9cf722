/*
 * Writes a QuoteNumber as text and reads one back. baseText pads the year to four digits and the
 * serial to at least six behind "BQ-", and text adds "-r" and the revision only past revision 1.
 * parseQuoteNumber upper-cases ASCII letters, then takes the prefix, a four-digit year, the serial
 * and an optional revision in that order. It refuses spellings such as extra leading zeros or
 * "-r1", so each number has one spelling apart from letter case.
 */
#include "register/quote_number.h"

#include <charconv>

namespace bagquote {
namespace {

constexpr std::string_view kPrefix = "BQ-";
constexpr std::size_t kYearDigits = 4;
constexpr std::size_t kSerialDigits = 6;  // the fewest; a busy year may need more

// Checked before from_chars, which would read a leading minus for a signed Number; empty text
// counts as no digits.
bool allDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The whole text as a number, or none when it is not all digits or too large.
template <class Number>
std::optional<Number> wholeNumber(std::string_view text) {
    if (!allDigits(text)) return std::nullopt;
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports result_out_of_range for a serial too large for uint64, which gives none
    // rather than a wrapped value.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string QuoteNumber::baseText() const {
    // Serial 123 becomes "000123"; serial 1234567 keeps its seven digits.
    std::string serialText = std::to_string(serial);
    if (serialText.size() < kSerialDigits)
        serialText.insert(0, kSerialDigits - serialText.size(), '0');
    std::string yearText = std::to_string(year);
    if (yearText.size() < kYearDigits) yearText.insert(0, kYearDigits - yearText.size(), '0');
    return std::string(kPrefix) + yearText + "-" + serialText;
}

std::string QuoteNumber::text() const {
    return revision > 1 ? baseText() + "-r" + std::to_string(revision) : baseText();
}

std::optional<QuoteNumber> parseQuoteNumber(std::string_view text) {
    std::string upper;
    // "bq-2026-000123-r2" becomes "BQ-2026-000123-R2", which is why the revision is matched as
    // "-R".
    for (const char c : text) upper += upperAscii(c);
    std::string_view rest = upper;
    if (!rest.starts_with(kPrefix)) return std::nullopt;
    rest.remove_prefix(kPrefix.size());
    const std::size_t yearEnd = rest.find('-');
    // No dash gives npos and "BQ-26-..." gives 2; both are refused here.
    if (yearEnd != kYearDigits) return std::nullopt;
    QuoteNumber number;
    const std::optional<int> year = wholeNumber<int>(rest.substr(0, yearEnd));
    if (!year) return std::nullopt;
    number.year = *year;
    rest.remove_prefix(yearEnd + 1);
    // Without a further dash the serial runs to the end of the text; min turns npos into the size.
    const std::size_t serialEnd = std::min(rest.find('-'), rest.size());
    const std::string_view serialText = rest.substr(0, serialEnd);
    const std::optional<std::uint64_t> serial = wholeNumber<std::uint64_t>(serialText);
    if (!serial || serialText.size() < kSerialDigits || *serial == 0) return std::nullopt;
    // Zeros pad to six digits only: "0000123" is not how any number is written.
    if (serialText.size() > kSerialDigits && serialText.front() == '0') return std::nullopt;
    number.serial = *serial;
    rest.remove_prefix(serialEnd);
    if (rest.empty()) return number;
    // Anything else after the serial, such as "-X2", is refused.
    if (!rest.starts_with("-R")) return std::nullopt;
    const std::string_view revisionText = rest.substr(2);
    const std::optional<int> revision = wholeNumber<int>(revisionText);
    // "-R0", "-R1" and "-R02" are refused; front() is reached only after wholeNumber has refused
    // empty text.
    if (!revision || *revision < 2 || revisionText.front() == '0') return std::nullopt;
    number.revision = *revision;
    return number;
}

}  // namespace bagquote
