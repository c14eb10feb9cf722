/*
 * Converts between SqlValue and the texts, integers and optionals the register uses, reading a
 * value the same way whichever connection produced it.
 */
#include <charconv>

#include "register/sql/sql_connection.h"

namespace bagquote {

std::string textOf(const SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    return {};
}

std::int64_t integerOf(const SqlValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
    if (const auto* text = std::get_if<std::string>(&value)) {
        std::int64_t number = 0;
        // from_chars leaves number at 0 for a text that does not start with digits or that
        // overflows int64, and reads only the leading digits of 12abc, giving 12.
        std::from_chars(text->data(), text->data() + text->size(), number);
        return number;
    }
    return 0;
}

std::optional<std::string> optionalTextOf(const SqlValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
    return textOf(value);
}

SqlValue valueOf(const std::optional<std::string>& text) {
    if (!text) return std::monostate{};
    return *text;
}

SqlValue valueOf(const std::optional<std::int64_t>& number) {
    if (!number) return std::monostate{};
    return *number;
}

}  // namespace bagquote
