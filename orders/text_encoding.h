#pragma once

#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

namespace bagquote {

// The encodings a batch file may come in. Inside the program every text is UTF-8.
enum class Encoding { utf8, gbk };

// What --encoding asks for: an encoding, or to tell from the file's start.
enum class EncodingChoice { detect, utf8, gbk };

// "auto", "utf8", "utf-8", "gbk", "cp936" or "gb2312", in any case.
std::optional<EncodingChoice> encodingChoiceNamed(std::string_view name);

// The encoding of a file that starts with these bytes (`complete`: they are the whole file):
// UTF-8 when they are valid UTF-8, else GBK when they are valid GBK, else UTF-8 again, so that
// the rows that are not say so. A character cut off at the end of an incomplete start counts
// as valid.
Encoding detectEncoding(std::string_view start, bool complete);

// Converts texts of one encoding to UTF-8 and back. Each converter holds its own conversion
// state, so each thread needs its own.
class TextConverter {
public:
    explicit TextConverter(Encoding encoding);
    ~TextConverter();
    TextConverter(const TextConverter&) = delete;
    TextConverter& operator=(const TextConverter&) = delete;

    [[nodiscard]] Encoding encoding() const { return encoding_; }
    // False when the text is not valid in the encoding; `utf8` is then unspecified.
    bool toUtf8(std::string_view text, std::string& utf8);
    // Characters that the encoding lacks become "?".
    std::string fromUtf8(std::string_view utf8);

private:
    bool convert(iconv_t converter, std::string_view text, std::string& out, bool lenient);

    Encoding encoding_;
    iconv_t decoder_ = reinterpret_cast<iconv_t>(-1);
    iconv_t encoder_ = reinterpret_cast<iconv_t>(-1);
};

bool isValidUtf8(std::string_view text);

}  // namespace bagquote
