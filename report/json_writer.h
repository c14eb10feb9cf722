#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bagquote {

// A JSON string literal. Quotes, backslashes and control characters are escaped; well-formed
// UTF-8 passes through; a byte that is not part of well-formed UTF-8 becomes U+FFFD, so the
// output always parses.
void appendJsonString(std::string& out, std::string_view text);

// The shortest text that reads back to the same double, or "Infinity", "-Infinity", "NaN".
std::string roundTripText(double value);

// roundTripText as a JSON value: infinities and NaN, which JSON has no number for, as strings.
void appendJsonNumber(std::string& out, double value);

class JsonArrayWriter;

// Writes one JSON object member by member: the constructor opens it, close() closes it. Names
// and string values go through appendJsonString, numbers through appendJsonNumber, so what is
// written always parses.
class JsonObjectWriter {
public:
    explicit JsonObjectWriter(std::string& out);

    void add(std::string_view name, std::string_view text);
    void add(std::string_view name, double number);
    // Not an overload of add: a string literal would choose it over std::string_view.
    void addBoolean(std::string_view name, bool value);
    void addNull(std::string_view name);
    // A text, or null for none.
    void addOptional(std::string_view name, const std::optional<std::string>& text);
    // A member whose value is an object: fill it through the writer returned, then close that.
    JsonObjectWriter addObject(std::string_view name);
    // A member whose value is an array of objects, filled and closed in the same way.
    JsonArrayWriter addArray(std::string_view name);
    void close();

private:
    void beginMember(std::string_view name);

    std::string& out_;
    bool empty_ = true;
};

// Writes one JSON array of objects: the constructor opens it, close() closes it.
class JsonArrayWriter {
public:
    explicit JsonArrayWriter(std::string& out);

    // The next element: fill it through the writer returned, then close that.
    JsonObjectWriter addObject();
    void close();

private:
    std::string& out_;
    bool empty_ = true;
};

}  // namespace bagquote
