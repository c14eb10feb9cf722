#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bagquote {

// Columns a text takes on a terminal: Chinese characters and full-width forms take two.
std::size_t displayWidth(std::string_view text);

// Rows of cells as lines of right-aligned columns two blanks apart, each line after `indent`
// and ended by a line feed.
std::string alignedTable(const std::vector<std::vector<std::string>>& rows,
                         std::string_view indent = "");

}  // namespace bagquote
