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

// The path of an object's member: "fixedCharges.chargeA" for a key that is a plain name (ASCII
// letters, digits and "_"); any other key is the file's own text, shown as JSON writes it with
// its control characters escaped, as fixedCharges["a\nb"], so that a path is one line.
std::string memberPath(std::string_view path, std::string_view key);

// "line L, column C" of a byte offset, counting columns in characters.
std::string textPositionOf(std::string_view text, std::size_t offset);

}  // namespace bagquote
