#pragma once

#include <string_view>

namespace bagquote {

// Byte tests on UTF-8 texts, where every ASCII character is one byte and every byte of any other
// character is 0x80 or above.

constexpr bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a text holds anything but ASCII, such as full-width forms that need folding first.
constexpr bool hasNonAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    }
    return false;
}

}  // namespace bagquote
