#include "signing/minisign_format.h"

#include <sodium.h>

namespace bagquote::minisign {

bool sodiumReady() {
    // Safe to call again and from any thread: 1 when another call set it up already.
    return sodium_init() >= 0;
}

std::optional<std::vector<unsigned char>> decodeBase64(std::string_view text, std::size_t size) {
    std::vector<unsigned char> bytes(size);
    std::size_t decoded = 0;
    const char* end = nullptr;
    // Fails on a character outside the alphabet, on missing padding and on more than `size`
    // bytes; fewer, or text after the padding, is told by what it leaves.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &decoded,
                          &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
        decoded != size || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return bytes;
}

std::string encodeBase64(std::span<const unsigned char> bytes) {
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    text.pop_back();  // the terminating NUL
    return text;
}

std::vector<std::string_view> textLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

}  // namespace bagquote::minisign
