#pragma once

#include <string>
#include <string_view>

#include "engine/form/quote_form.h"

namespace bagquote {

// How a number field treats what a person types and what it shows once the person leaves it.
// Every front end applies these to its own edit boxes.

// Whether a typed character may go into a number field: the digits, "-" and ".". Pasted text is
// not filtered.
constexpr bool isNumberCharacter(char32_t character) {
    return (character >= U'0' && character <= U'9') || character == U'-' || character == U'.';
}

// The most characters a field takes, typed or pasted, counted as edit boxes count them (UTF-16
// code units); 0 where the field has no limit of its own.
constexpr int fieldLengthLimit(TextField field) { return fieldRow(field).lengthLimit; }

// What a number field shows once the focus has left it: the number its text starts with, written
// the way the report writes numbers, and nothing for zero or no number at all. Full-width digits
// and signs count as their ASCII forms, as they do in a quote, so what the field shows afterwards
// is what a quote reads.
std::string normalizedNumberText(std::string_view text);

}  // namespace bagquote
