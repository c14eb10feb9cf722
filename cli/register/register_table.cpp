#include "cli/register/register_table.h"

#include <algorithm>
#include <vector>

#include "report/text_table.h"

namespace bagquote {

std::string tableLine(std::span<const TableColumn> columns, std::span<const std::string> cells) {
    std::string line;
    for (std::size_t index = 0; index < columns.size() && index < cells.size(); ++index) {
        if (index > 0) line += "  ";
        const std::size_t width = displayWidth(cells[index]);
        const std::size_t padding = columns[index].width - std::min(width, columns[index].width);
        const bool last = index + 1 == columns.size();
        if (columns[index].right) line.append(padding, ' ');
        line += cells[index];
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
