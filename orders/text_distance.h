#pragma once

#include <cstddef>
#include <string_view>

namespace bagquote {

// The number of characters to insert, delete or replace to turn one UTF-8 text into the other,
// counting code points, so that a Chinese character is one edit and not three. A byte that is
// not part of well-formed UTF-8 counts as one character.
std::size_t editDistance(std::string_view from, std::string_view to);

}  // namespace bagquote
