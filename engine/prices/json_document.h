#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace bagquote {

// A JSON text parsed into a document, or where and why it is not JSON. An object that names a
// key twice is refused, since a reader could not tell which value was meant.
struct JsonDocument {
    nlohmann::json value;
    std::string error;  // "line L, column C: …"; empty when the text parsed
};

JsonDocument parseJsonDocument(std::string_view text);

// "line L, column C" of a byte offset, counting columns in characters.
std::string textPositionOf(std::string_view text, std::size_t offset);

}  // namespace bagquote
