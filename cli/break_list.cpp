/*
 * Turns a --breaks list or a --breaks-file into order quantities. Both fold full-width characters
 * to ASCII, trim blanks around each item and pass it to parseQuantity. They stop at the first bad
 * item with a message that names it. quantities is cleared first, so it holds only the values from
 * this call.
 */
#include "cli/break_list.h"

#include <charconv>

#include "engine/numbers/text_to_real.h"
#include "orders/ascii_text.h"
#include "orders/byte_order_mark.h"
#include "report/price_breaks.h"

namespace bagquote {
namespace {

constexpr std::string_view kWholeNumbers = "use whole numbers from 1 to 1000000000";

// One quantity, already folded to ASCII and trimmed; false when it is none.
bool parseQuantity(std::string_view item, std::vector<std::uint64_t>& quantities) {
    std::uint64_t quantity = 0;
    // from_chars refuses a sign, blanks and overflow, and end must reach the item's end, so 12x
    // fails; zero and values above kLargestBreakQuantity fail too.
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), quantity);
    if (item.empty() || error != std::errc{} || end != item.data() + item.size() || quantity == 0 ||
        quantity > kLargestBreakQuantity) {
        return false;
    }
    quantities.push_back(quantity);
    return true;
}

}  // namespace

std::optional<std::string> parseBreakList(std::string_view list,
                                          std::vector<std::uint64_t>& quantities) {
    quantities.clear();
    const std::string folded = foldFullWidth(list);
    const std::string_view text = folded;
    // Every item between commas is parsed, so an empty list, 1,,2 or a trailing comma each fails
    // on an empty item.
    for (std::size_t start = 0;;) {
        // With no comma left, find gives npos, and the min makes the last item run to the end.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view item = trimBlanks(text.substr(start, comma - start));
        if (!parseQuantity(item, quantities)) {
            return "invalid quantity in --breaks: \"" + std::string(item) + "\" (" +
                   std::string(kWholeNumbers) + ", separated by commas)";
        }
        if (comma == text.size()) return std::nullopt;
        start = comma + 1;
    }
}

std::optional<std::string> readBreakFile(std::istream& in, std::string_view name,
                                         std::vector<std::uint64_t>& quantities) {
    quantities.clear();
    std::string line;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        std::string folded = foldFullWidth(line);
        // Only the first line is stripped of a leading byte order mark.
        if (number == 1 && folded.starts_with(kUtf8ByteOrderMark)) {
            folded.erase(0, kUtf8ByteOrderMark.size());
        }
        const std::string_view item = trimBlanks(folded);
        // Blank lines are skipped but still counted, so messages name the file's own line number.
        if (item.empty()) continue;
        if (!parseQuantity(item, quantities)) {
            return std::string(name) + ": line " + std::to_string(number) +
                   ": invalid quantity \"" + std::string(item) + "\" (" +
                   std::string(kWholeNumbers) + ", one a line)";
        }
    }
    if (in.bad()) return std::string(name) + ": cannot be read";
    // A file of only blank lines is an error.
    if (quantities.empty()) return std::string(name) + ": holds no quantity";
    return std::nullopt;
}

}  // namespace bagquote
