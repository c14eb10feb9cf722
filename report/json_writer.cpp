/*
 * Writes JSON straight into a caller's string: strings are escaped byte by byte, and numbers go
 * through the shortest round-trip text. The object and array writers all append to that one
 * string, each tracking only whether it has written a member yet, so that it can put commas
 * between members. A nested writer must be closed before its parent writes its next member,
 * because all of them append in turn to the same string.
 */
#include "report/json_writer.h"

#include <cmath>

#include "engine/numbers/portable_numbers.h"
#include "engine/numbers/utf8.h"

namespace bagquote {
namespace {

constexpr std::string_view kReplacementCharacter = "\\ufffd";

void appendEscapedControl(std::string& out, unsigned char c) {
    switch (c) {
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: break;
    }
    constexpr std::string_view kHex = "0123456789abcdef";
    out += "\\u00";
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += text[i++];
        } else if (byte < 0x20) {
            appendEscapedControl(out, byte);
            ++i;
        } else if (byte < 0x80) {
            out += text[i++];
        } else {
            // A byte of 0x80 or above starts a multi-byte sequence, which is checked whole before
            // any of it is copied.
            const DecodedCharacter decoded = decodeUtf8(text, i);
            if (decoded.valid) {
                out.append(text.substr(i, decoded.length));
            } else {
                out += kReplacementCharacter;
            }
            // The decoder's length moves past the sequence whether or not it was valid.
            i += decoded.length;
        }
    }
    out += '"';
}

std::string roundTripText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return shortestRoundTripText(value);
}

void appendJsonNumber(std::string& out, double value) {
    const bool finite = std::isfinite(value);
    if (!finite) out += '"';
    out += roundTripText(value);
    if (!finite) out += '"';
}

JsonObjectWriter::JsonObjectWriter(std::string& out) : out_(out) { out_ += '{'; }

void JsonObjectWriter::beginMember(std::string_view name) {
    // Each member after the first is preceded by a comma, and names are escaped like string
    // values.
    if (!empty_) out_ += ',';
    empty_ = false;
    appendJsonString(out_, name);
    out_ += ':';
}

void JsonObjectWriter::add(std::string_view name, std::string_view text) {
    beginMember(name);
    appendJsonString(out_, text);
}

void JsonObjectWriter::add(std::string_view name, double number) {
    beginMember(name);
    appendJsonNumber(out_, number);
}

void JsonObjectWriter::addBoolean(std::string_view name, bool value) {
    beginMember(name);
    out_ += value ? "true" : "false";
}

void JsonObjectWriter::addNull(std::string_view name) {
    beginMember(name);
    out_ += "null";
}

void JsonObjectWriter::addOptional(std::string_view name, const std::optional<std::string>& text) {
    if (text) {
        add(name, *text);
    } else {
        addNull(name);
    }
}

JsonObjectWriter JsonObjectWriter::addObject(std::string_view name) {
    beginMember(name);
    // The child shares the output string but starts with its own empty flag, so its first member
    // takes no comma.
    return JsonObjectWriter(out_);
}

JsonArrayWriter JsonObjectWriter::addArray(std::string_view name) {
    beginMember(name);
    return JsonArrayWriter(out_);
}

void JsonObjectWriter::close() { out_ += '}'; }

JsonArrayWriter::JsonArrayWriter(std::string& out) : out_(out) { out_ += '['; }

JsonObjectWriter JsonArrayWriter::addObject() {
    // Same comma rule as for object members: each element after the first is preceded by one.
    if (!empty_) out_ += ',';
    empty_ = false;
    return JsonObjectWriter(out_);
}

void JsonArrayWriter::close() { out_ += ']'; }

}  // namespace bagquote
