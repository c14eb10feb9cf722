#include "cli/price_break_table.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "engine/utf8.h"

namespace bagquote {
namespace {

// Columns on a terminal: Chinese characters and full-width forms take two.
std::size_t displayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const DecodedCharacter c = decodeUtf8(text, i);
        width += c.valid && c.codePoint >= 0x2E80 ? 2 : 1;
        i += c.length;
    }
    return width;
}

}  // namespace

std::string priceBreakTable(std::span<const PriceBreak> breaks) {
    std::vector<std::array<std::string, 3>> rows{{"数量", "单价(元/个)", "合计(元)"}};
    for (const PriceBreak& priceBreak : breaks) {
        rows.push_back({std::to_string(priceBreak.quantity), priceBreak.quote.unitPriceText(),
                        priceBreak.orderTotalText});
    }
    std::array<std::size_t, 3> widths{};
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], displayWidth(row[column]));
        }
    }
    std::string table;
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0) table += "  ";
            table.append(widths[column] - displayWidth(row[column]), ' ');
            table += row[column];
        }
        table += '\n';
    }
    return table;
}

}  // namespace bagquote
