#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/form/memory_form.h"
#include "engine/numbers/portable_numbers.h"

namespace bagquote::testing_support {

using FieldTexts = std::initializer_list<std::pair<TextField, std::string_view>>;

// A form with the window's initial values, then the given texts.
inline MemoryForm formWith(FieldTexts texts, std::string_view style = kStyleHandlesWithSides) {
    MemoryForm form;
    for (const auto& [field, text] : texts) form.setText(field, text);
    form.setStyleText(style);
    return form;
}

// The order the worked examples of the cost stages use.
inline MemoryForm exampleOrder(std::string_view style = kStyleHandlesWithSides) {
    return formWith({{TextField::quantity, "2000"},
                     {TextField::width, "40"},
                     {TextField::height, "30"},
                     {TextField::side, "10"},
                     {TextField::gsm, "80"},
                     {TextField::clothPrice, "12"},
                     {TextField::printColorsFB, "1"},
                     {TextField::printColorsSide, "0"}},
                    style);
}

// How many doubles lie between two finite doubles of the same sign.
inline std::uint64_t ulpsApart(double a, double b) {
    const auto x = static_cast<std::int64_t>(bitsOfReal(a));
    const auto y = static_cast<std::int64_t>(bitsOfReal(b));
    return x > y ? static_cast<std::uint64_t>(x - y) : static_cast<std::uint64_t>(y - x);
}

}  // namespace bagquote::testing_support
