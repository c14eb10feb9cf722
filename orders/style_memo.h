#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "orders/text_encoding.h"

namespace bagquote {

// What a batch tells about style texts, found once a text: a file that repeats a misspelling
// searches for the nearest of the seven styles once, not on every row. It remembers at most
// kMostTexts texts of at most kLongestText bytes and starts over when full, so that its memory
// stays bounded whatever the file; a longer text is looked at anew every time. Each quoting
// thread has its own.
class StyleMemo {
public:
    static constexpr std::size_t kMostTexts = 256;
    static constexpr std::size_t kLongestText = 256;

    // Why the style is none of the seven, naming the nearest; empty for one of them.
    const std::string& unknownStyleMessage(std::string_view style);
    // The style read as GBK when it is none of the seven but so reads as one of them (a GBK
    // file taken for UTF-8); empty otherwise.
    const std::string& knownStyleAsGbk(std::string_view style);

private:
    struct Findings {
        std::string unknownStyleMessage;
        std::optional<std::string> knownStyleAsGbk;  // not yet looked for
    };
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    Findings& findingsFor(std::string_view style);

    std::unordered_map<std::string, Findings, TextHash, std::equal_to<>> remembered_;
    Findings listed_{{}, std::string{}};  // nothing to tell
    Findings unremembered_;               // a text too long to keep, until the next one
    std::optional<TextConverter> gbk_;
};

}  // namespace bagquote
