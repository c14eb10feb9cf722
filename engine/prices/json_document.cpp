#include "engine/prices/json_document.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/numbers/ascii.h"
#include "engine/numbers/utf8.h"

namespace bagquote {
namespace {

using nlohmann::json;

// Deeper than any document this program reads; refusing more keeps a hostile text cheap.
constexpr std::size_t kMaxDepth = 32;

// The library's message without its code and its own position, which are given ours.
std::string reasonOf(const std::string& message) {
    const std::size_t column = message.find("column ");
    const std::size_t colon =
        column == std::string::npos ? message.find("] ") : message.find(": ", column);
    if (colon == std::string::npos) return message;
    return message.substr(colon + 2);
}

// Builds the document from the parser's events, refusing a key given twice in one object.
class DocumentBuilder {
public:
    bool null() { return put(json(nullptr)); }
    bool boolean(bool value) { return put(json(value)); }
    bool number_integer(json::number_integer_t value) { return put(json(value)); }
    bool number_unsigned(json::number_unsigned_t value) { return put(json(value)); }
    bool number_float(json::number_float_t value, const std::string&) { return put(json(value)); }
    bool string(std::string& value) { return put(json(std::move(value))); }
    bool binary(json::binary_t&) { return false; }  // JSON text holds none

    bool start_object(std::size_t) { return open(json::object()); }
    bool start_array(std::size_t) { return open(json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(std::string& name) {
        Open& object = open_.back();
        object.key = std::move(name);
        if (object.value->contains(object.key)) {
            error_ = pathHere() + ": given twice in one object";
            return false;
        }
        return true;
    }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& fault) {
        // The position counts the bytes read, the offending one included.
        errorOffset_ = position == 0 ? 0 : position - 1;
        error_ = reasonOf(fault.what());
        return false;
    }

    json take() { return std::move(root_); }
    const std::string& error() const { return error_; }
    // Where a fault of the text lies; none for a fault of the document's shape.
    std::optional<std::size_t> errorOffset() const { return errorOffset_; }

private:
    struct Open {
        json* value;
        std::string key;  // for an object: the key of the value to come
    };

    // Places a value in the container open last, or makes it the document; gives where it went.
    json* place(json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Open& container = open_.back();
        if (container.value->is_array()) {
            container.value->push_back(std::move(value));
            return &container.value->back();
        }
        return &((*container.value)[container.key] = std::move(value));
    }

    bool put(json value) {
        place(std::move(value));
        return true;
    }

    // The path of the value to come, as "printTiers[3].rate".
    std::string pathHere() const {
        std::string path;
        for (std::size_t depth = 0; depth < open_.size(); ++depth) {
            const Open& container = open_[depth];
            if (container.value->is_array()) {
                // An array still being filled holds the value to come; one further out already
                // holds the container that is open inside it.
                const bool innermost = depth + 1 == open_.size();
                const std::size_t index = container.value->size() - (innermost ? 0 : 1);
                path += "[" + std::to_string(index) + "]";
            } else {
                path = memberPath(path, container.key);
            }
        }
        return path.empty() ? "the document" : path;
    }

    bool open(json container) {
        if (open_.size() == kMaxDepth) {
            error_ = pathHere() + ": nested more than " + std::to_string(kMaxDepth) + " deep";
            return false;
        }
        open_.push_back({place(std::move(container)), {}});
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    json root_;
    std::vector<Open> open_;
    std::string error_;
    std::optional<std::size_t> errorOffset_;
};

}  // namespace

std::string memberPath(std::string_view path, std::string_view key) {
    const bool plain = !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isAsciiDigit(c) || c == '_';
    });
    if (plain) return path.empty() ? std::string(key) : std::string(path) + "." + std::string(key);
    return std::string(path) + "[" + json(std::string(key)).dump() + "]";
}

std::string textPositionOf(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t at = 0; at < offset && at < text.size();) {
        if (text[at] == '\n') {
            ++line;
            column = 1;
            ++at;
            continue;
        }
        at += decodeUtf8(text, at).length;
        ++column;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

JsonDocument parseJsonDocument(std::string_view text) {
    JsonDocument document;
    // The parser takes well-formed UTF-8 in strings only; a bad byte anywhere is named here.
    for (std::size_t at = 0; at < text.size();) {
        const DecodedCharacter character = decodeUtf8(text, at);
        if (!character.valid) {
            document.error = textPositionOf(text, at) + ": not UTF-8";
            return document;
        }
        at += character.length;
    }
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        document.error = "line 1, column 1: no JSON: the text is empty";
        return document;
    }
    DocumentBuilder builder;
    const char* begin = text.data();
    if (json::sax_parse(begin, begin + text.size(), &builder)) {
        document.value = builder.take();
        return document;
    }
    document.error = builder.errorOffset()
                         ? textPositionOf(text, *builder.errorOffset()) + ": " + builder.error()
                         : builder.error();
    return document;
}

}  // namespace bagquote
