#pragma once

#include <string>
#include <string_view>

namespace bagquote {

// Small text helpers for names and cells, where only ASCII letters have a case.

// Without the blanks (space, tab, line breaks, vertical tab, form feed) at either end.
std::string_view trimBlanks(std::string_view text);

std::string lowerAscii(std::string_view text);
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace bagquote
