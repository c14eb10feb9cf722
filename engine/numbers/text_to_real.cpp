// Reading a field's text as a number, the way a quote reads every field at every use.

#include "engine/numbers/text_to_real.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/numbers/ascii.h"
#include "engine/numbers/plain_decimal.h"
#include "engine/numbers/portable_numbers.h"
#include "engine/numbers/powers_of_ten.h"
#include "engine/numbers/utf8.h"

namespace bagquote {
namespace {

// ASCII counterpart of a full-width form, or 0 when the character stays as it is.
char asciiForFullWidth(char32_t codePoint) {
    switch (codePoint) {
        case U'\u3000': return ' ';
        case U'\uFF5E':
        case U'\uFFE3': return '~';
        case U'\u2605':
        case U'\u2606': return '*';
        case U'\uFFE5': return '$';
        case U'\uFF04': return 0;  // the full-width dollar sign is not among the full-width forms
        default: break;
    }
    if (codePoint >= U'\uFF01' && codePoint <= U'\uFF5D') {
        return static_cast<char>(codePoint - 0xFEE0);
    }
    return 0;
}

// Where the number at the start of a text lies: [begin, end), and its exponent letter if any.
struct NumberPrefix {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t exponentLetter = std::string_view::npos;
    bool found = false;
};

NumberPrefix findNumberPrefix(std::string_view text) {
    NumberPrefix prefix;
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    prefix.begin = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (isAsciiDigit(text[i])) {
            ++digits;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return prefix;
    prefix.found = true;
    prefix.end = i;
    if (i < text.size() && isExponentLetter(text[i])) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && isAsciiDigit(text[j])) {
            while (j < text.size() && isAsciiDigit(text[j])) ++j;
            prefix.exponentLetter = i;
            prefix.end = j;
        }
    }
    return prefix;
}

double readNumber(std::string_view text) {
    if (auto value = readPlainDecimal(text)) return *value;
    const NumberPrefix prefix = findNumberPrefix(text);
    if (!prefix.found) return 0.0;
    const std::string_view number = text.substr(prefix.begin, prefix.end - prefix.begin);
    if (prefix.exponentLetter == std::string_view::npos) {
        if (auto value = readPlainDecimal(number)) return *value;
        return readDecimal(number);
    }
    const std::size_t letter = prefix.exponentLetter - prefix.begin;
    if (number[letter] == 'e' || number[letter] == 'E') return readDecimal(number);
    std::string spelledWithE(number);
    spelledWithE[letter] = 'e';
    return readDecimal(spelledWithE);
}

}  // namespace

std::string foldFullWidth(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            folded.push_back(text[i]);
            ++i;
            continue;
        }
        const DecodedCharacter decoded = decodeUtf8(text, i);
        const char ascii = decoded.valid ? asciiForFullWidth(decoded.codePoint) : 0;
        if (ascii != 0) {
            folded.push_back(ascii);
        } else {
            folded.append(text.substr(i, decoded.length));
        }
        i += decoded.length;
    }
    return folded;
}

double textToReal(std::string_view text) {
    // Only characters beyond ASCII can be full-width forms.
    if (hasNonAscii(text)) return readNumber(foldFullWidth(text));
    return readNumber(text);
}

}  // namespace bagquote
