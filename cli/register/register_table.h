#pragma once

#include <span>
#include <string>
#include <string_view>

namespace bagquote {

// A column of a table whose lines are written one at a time, as the rows come: a fixed width
// (in terminal columns; a longer cell pushes the rest on), aligned left or right. The last
// column is not padded.
struct TableColumn {
    std::string_view heading;
    std::size_t width;
    bool right;
};

// One line of cells, two blanks apart, with its line feed; a control character in a cell is
// shown as U+FFFD.
std::string tableLine(std::span<const TableColumn> columns, std::span<const std::string> cells);
// The headings' line.
std::string tableHeadings(std::span<const TableColumn> columns);

}  // namespace bagquote
