/*
 * Checks free-text details and form texts before they are registered, and builds a lowercase
 * search key for customer names. detailTextFault checks a text against its row's limits in three
 * steps, each reporting the first fault it finds. It looks first for invalid UTF-8 by byte, then
 * for a control character by character, then at the length in characters.
 */
#include "register/detail_texts.h"

#include <cstdio>

#include "engine/numbers/utf8.h"

namespace bagquote {
namespace {

bool isRefusedCharacter(char32_t c) {
    // Refuses the C0 controls (tab and newline included), DEL, the C1 range, and the Unicode line
    // and paragraph separators.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

std::string codePointName(char32_t c) {
    char name[16];
    // The code point is written with at least four hex digits, so 0x9 gives "U+0009".
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

std::string byteName(char byte) {
    char name[8];
    std::snprintf(name, sizeof name, "0x%02X",
                  static_cast<unsigned>(static_cast<unsigned char>(byte)));
    return name;
}

// The first byte that is not UTF-8, as "(byte 0xFF at byte 4)"; none when all is.
std::optional<std::string> invalidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const DecodedCharacter c = decodeUtf8(text, at);
        if (!c.valid) {
            // Positions count from 1, so a bad byte at index 3 is reported as "at byte 4".
            return "(byte " + byteName(text[at]) + " at byte " + std::to_string(at + 1) + ")";
        }
        at += c.length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> detailTextFault(DetailText which, std::string_view text) {
    const DetailTextRow& row = detailTextRow(which);
    const std::string name = "the " + std::string(row.name);
    // Validity is checked first, so the loop below decodes only well-formed UTF-8.
    if (const auto where = invalidUtf8(text)) return name + " is not valid UTF-8 " + *where;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size();) {
        const DecodedCharacter c = decodeUtf8(text, at);
        // characters counts code points from 1, so the position shown is that of the refused
        // character, and the final count is the length checked below.
        ++characters;
        if (isRefusedCharacter(c.codePoint)) {
            return name + " holds a control character (" + codePointName(c.codePoint) +
                   " at character " + std::to_string(characters) + ")";
        }
        at += c.length;
    }
    // This is reached only when nothing was refused, and the length is in code points, not bytes.
    if (characters > row.maxCharacters) {
        return name + " is longer than " + std::to_string(row.maxCharacters) + " characters (" +
               std::to_string(characters) + ")";
    }
    return std::nullopt;
}

std::optional<std::string> customerDetailsFault(const CustomerDetails& details) {
    // Faults are reported one at a time, customer before contact before note.
    if (auto fault = detailTextFault(DetailText::customer, details.customer)) return fault;
    if (auto fault = detailTextFault(DetailText::contact, details.contact)) return fault;
    return detailTextFault(DetailText::note, details.note);
}

// Form texts are held only to valid UTF-8 without NUL; other controls and length are not checked
// here.
std::optional<std::string> formTextFault(std::string_view name, std::string_view text) {
    if (const auto where = invalidUtf8(text)) {
        return "the form's " + std::string(name) + " is not valid UTF-8 " + *where;
    }
    // NUL is a valid UTF-8 character, so it needs a search of its own; its position is a 1-based
    // byte.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        return "the form's " + std::string(name) + " holds a NUL (at byte " +
               std::to_string(nul + 1) + ")";
    }
    return std::nullopt;
}

std::string customerSearchKey(std::string_view name) {
    std::string key(name);
    for (char& c : key) {
        // Only ASCII letters are lowered, and every other byte, UTF-8 included, is kept, so the
        // key has the name's length.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

}  // namespace bagquote
