#include "cli/register/register_table.h"

#include <algorithm>
#include <vector>

#include "engine/numbers/utf8.h"
#include "report/text_table.h"

namespace bagquote {
namespace {

// A cell as a terminal may show it: a control character (a form's text may hold one, typed on a
// command line) becomes U+FFFD, so that no cell can move the cursor or change the colours of the
// lines after it.
std::string shownCell(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const DecodedCharacter c = decodeUtf8(text, at);
        const bool control =
            c.valid && (c.codePoint < 0x20 || (c.codePoint >= 0x7F && c.codePoint <= 0x9F));
        if (control) {
            shown += "\uFFFD";
        } else {
            shown.append(text.substr(at, c.length));
        }
        at += c.length;
    }
    return shown;
}

}  // namespace

std::string tableLine(std::span<const TableColumn> columns, std::span<const std::string> cells) {
    std::string line;
    for (std::size_t index = 0; index < columns.size() && index < cells.size(); ++index) {
        if (index > 0) line += "  ";
        const std::string cell = shownCell(cells[index]);
        const std::size_t width = displayWidth(cell);
        const std::size_t padding = columns[index].width - std::min(width, columns[index].width);
        const bool last = index + 1 == columns.size();
        if (columns[index].right) line.append(padding, ' ');
        line += cell;
        if (!columns[index].right && !last) line.append(padding, ' ');
    }
    line += '\n';
    return line;
}

std::string tableHeadings(std::span<const TableColumn> columns) {
    std::vector<std::string> headings;
    for (const TableColumn& column : columns) headings.emplace_back(column.heading);
    return tableLine(columns, headings);
}

}  // namespace bagquote
