#pragma once

#include <string>
#include <string_view>

namespace bagquote {

// Replaces full-width forms by their ASCII counterparts: U+3000 by a blank, U+FF5E and U+FFE3 by
// "~", U+2606 and U+2605 by "*", U+FF01 to U+FF5D (but U+FF04) by U+0021 to U+007D, U+FFE5 by "$".
// Every other character, and every byte that is not part of well-formed UTF-8, is copied as it is.
std::string foldFullWidth(std::string_view text);

// Reads the longest number at the start of a text, after white space: a sign, digits with at most
// one ".", and an exponent after e, E, d or D. No number reads as 0; out of range gives ±infinity
// or a zero of the number's sign. Independent of the user's locale. Folds full-width forms first.
double textToReal(std::string_view text);

}  // namespace bagquote
