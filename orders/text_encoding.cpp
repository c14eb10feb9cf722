/*
 * Decides between, and converts between, the two encodings a batch file may use. detectEncoding
 * tries the start of a file as UTF-8 and then as GBK through a TextConverter. TextConverter holds
 * one iconv handle each way, opened only for GBK. Its convert loop resets the handle for each
 * text, so calls on one converter must not overlap.
 */
#include "orders/text_encoding.h"

#include <cerrno>
#include <stdexcept>

#include "engine/numbers/utf8.h"
#include "orders/ascii_text.h"

namespace bagquote {
namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

iconv_t openConverter(const char* to, const char* from) {
    const iconv_t converter = iconv_open(to, from);
    if (converter == kNoConverter) {
        throw std::runtime_error(std::string("cannot convert from ") + from + " to " + to);
    }
    return converter;
}

}  // namespace

bool isValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        // ASCII bytes are skipped without decoding, and any failed decode makes the text invalid.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const DecodedCharacter decoded = decodeUtf8(text, i);
        if (!decoded.valid) return false;
        i += decoded.length;
    }
    return true;
}

std::optional<EncodingChoice> encodingChoiceNamed(std::string_view name) {
    const std::string lower = lowerAscii(name);
    if (lower == "auto") return EncodingChoice::detect;
    if (lower == "utf8" || lower == "utf-8") return EncodingChoice::utf8;
    if (lower == "gbk" || lower == "cp936" || lower == "gb2312") return EncodingChoice::gbk;
    return std::nullopt;
}

Encoding detectEncoding(std::string_view start, bool complete) {
    // A UTF-8 character has up to four bytes, a GBK one two: an incomplete start may end
    // inside one.
    constexpr std::size_t kLongestUtf8 = 4;
    // With an incomplete start, up to three trailing bytes may be dropped. A start ending in two
    // bytes of a three-byte character fails at cuts 0 and 1 and passes at 2. The check cut <=
    // start.size() keeps the cut within the text, and an empty start counts as UTF-8.
    for (std::size_t cut = 0; cut < (complete ? 1 : kLongestUtf8) && cut <= start.size(); ++cut) {
        if (isValidUtf8(start.substr(0, start.size() - cut))) return Encoding::utf8;
    }
    TextConverter gbk(Encoding::gbk);
    std::string ignored;
    // A GBK character has at most two bytes, so at most one trailing byte is dropped.
    for (std::size_t cut = 0; cut < (complete ? 1 : 2) && cut <= start.size(); ++cut) {
        if (gbk.toUtf8(start.substr(0, start.size() - cut), ignored)) return Encoding::gbk;
    }
    // A start that is valid as neither encoding is still read as UTF-8.
    return Encoding::utf8;
}

TextConverter::TextConverter(Encoding encoding) : encoding_(encoding) {
    if (encoding_ == Encoding::gbk) {
        // A UTF-8 converter opens no iconv handles. openConverter throws when iconv cannot open
        // one.
        decoder_ = openConverter("UTF-8", "GBK");
        encoder_ = openConverter("GBK", "UTF-8");
    }
}

TextConverter::~TextConverter() {
    // Only handles that were opened are closed; a UTF-8 converter holds none.
    if (decoder_ != kNoConverter) iconv_close(decoder_);
    if (encoder_ != kNoConverter) iconv_close(encoder_);
}

bool TextConverter::toUtf8(std::string_view text, std::string& utf8) {
    if (encoding_ == Encoding::utf8) {
        utf8.assign(text);
        // UTF-8 text is copied as it is and then only validated.
        return isValidUtf8(text);
    }
    utf8.clear();
    return convert(decoder_, text, utf8, false);
}

std::string TextConverter::fromUtf8(std::string_view utf8) {
    if (encoding_ == Encoding::utf8) return std::string(utf8);
    std::string out;
    convert(encoder_, utf8, out, true);
    return out;
}

bool TextConverter::convert(iconv_t converter, std::string_view text, std::string& out,
                            bool lenient) {
    // Resetting first keeps state left by an earlier text, including a failed one, from affecting
    // this one.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);  // a fresh start for every text
    // iconv takes a non-const input pointer but does not write through it.
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char chunk[1024];
    while (inLeft > 0) {
        char* outPointer = chunk;
        std::size_t outLeft = sizeof chunk;
        // Output goes through a 1024-byte chunk. E2BIG means only that the chunk filled, so its
        // bytes are kept and the loop goes on.
        const std::size_t result = iconv(converter, &in, &inLeft, &outPointer, &outLeft);
        out.append(chunk, static_cast<std::size_t>(outPointer - chunk));
        if (result != static_cast<std::size_t>(-1)) continue;
        if (errno == E2BIG) continue;
        // Strict decoding gives up on the first bad or cut-off sequence, and out then holds only
        // what came before it.
        if (!lenient) return false;  // EILSEQ or EINVAL: not a valid sequence
        out += '?';
        // Lenient encoding writes one "?" for the offending lead byte and then drops its
        // continuation bytes (10xxxxxx), so a three-byte character becomes a single "?".
        ++in;
        --inLeft;
        // Skip the rest of the UTF-8 character that the encoding lacks.
        while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0u) == 0x80u) ++in, --inLeft;
    }
    // Flush any state the converter still holds.
    char* outPointer = chunk;
    std::size_t outLeft = sizeof chunk;
    // Passing null input asks iconv to write any pending shift sequence.
    iconv(converter, nullptr, nullptr, &outPointer, &outLeft);
    out.append(chunk, static_cast<std::size_t>(outPointer - chunk));
    return true;
}

}  // namespace bagquote
