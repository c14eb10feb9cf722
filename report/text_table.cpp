/*
 * Measures how many terminal columns UTF-8 text takes and lays rows out as right-aligned columns.
 * alignedTable first measures every cell to find each column's widest width, then pads each cell
 * to that width.
 */
#include "report/text_table.h"

#include <algorithm>

#include "engine/numbers/utf8.h"

namespace bagquote {

std::size_t displayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const DecodedCharacter c = decodeUtf8(text, i);
        // Code points from U+2E80 up count two columns and anything else, invalid bytes included,
        // counts one, so "单价A" takes 5.
        width += c.valid && c.codePoint >= 0x2E80 ? 2 : 1;
        i += c.length;
    }
    return width;
}

std::string alignedTable(const std::vector<std::vector<std::string>>& rows,
                         std::string_view indent) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        // Rows may differ in length; the widths grow to the longest row, and shorter rows just end
        // early.
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], displayWidth(row[column]));
        }
    }
    std::string table;
    for (const auto& row : rows) {
        table += indent;
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0) table += "  ";
            // Left padding right-aligns the cell: in a column 5 wide, "单价" (4) gets one blank
            // before it.
            table.append(widths[column] - displayWidth(row[column]), ' ');
            table += row[column];
        }
        table += '\n';
    }
    return table;
}

}  // namespace bagquote
