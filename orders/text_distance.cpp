/*
 * Computes the Levenshtein distance over code points: both texts are decoded to UTF-32, and the
 * table is then filled one row at a time.
 */
#include "orders/text_distance.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/numbers/utf8.h"

namespace bagquote {
namespace {

// Invalid bytes become code points above Unicode's range, each its own character.
std::u32string codePointsOf(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t i = 0; i < text.size();) {
        const DecodedCharacter decoded = decodeUtf8(text, i);
        codePoints +=
            decoded.valid ? decoded.codePoint : 0x110000 + static_cast<unsigned char>(text[i]);
        i += decoded.length;
    }
    return codePoints;
}

}  // namespace

std::size_t editDistance(std::string_view from, std::string_view to) {
    const std::u32string a = codePointsOf(from);
    const std::u32string b = codePointsOf(to);
    // One row of the Levenshtein table at a time.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // diagonal carries the previous row's value at j - 1 before it is overwritten; "cat" to
        // "cut" ends at 1.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] =
                std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    // Against an empty text, this is the other text's length in code points.
    return row[b.size()];
}

}  // namespace bagquote
