// JSON strings and numbers that always parse, and read back to the same text and doubles.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "report/json_writer.h"

namespace bagquote {
namespace {

// Each helper appends to a fresh empty string, so the result is exactly what one call writes.
std::string jsonString(std::string_view text) {
    std::string out;
    appendJsonString(out, text);
    return out;
}

std::string jsonNumber(double value) {
    std::string out;
    appendJsonNumber(out, value);
    return out;
}

TEST(JsonWriterTest, EscapesQuotesBackslashesAndControlCharacters) {
    // Quotes and backslashes get a backslash escape.
    EXPECT_EQ(jsonString("a\"b\\c"), R"("a\"b\\c")");
    // These five control characters use their short JSON escapes.
    EXPECT_EQ(jsonString("\r\n\t\b\f"), R"("\r\n\t\b\f")");
    EXPECT_EQ(jsonString(std::string("\0\x01\x1f", 3)), R"("\u0000\u0001\u001f")");
    // DEL (0x7f) and the slash are written unescaped.
    EXPECT_EQ(jsonString("\x7f/"), "\"\x7f/\"");
}

// Valid UTF-8 passes through unchanged, including full-width characters and four-byte emoji. Each
// malformed byte becomes one U+FFFD: a two-byte cut-off sequence gives two, and an encoded
// surrogate gives three.
TEST(JsonWriterTest, PassesUtf8ThroughAndReplacesMalformedBytes) {
    EXPECT_EQ(jsonString("单价：０.９６😀"), "\"单价：０.９６😀\"");
    EXPECT_EQ(jsonString("a\xff"
                         "b"),
              R"("a\ufffdb")");
    EXPECT_EQ(jsonString("\xe5\x8d"), R"("\ufffd\ufffd")");            // cut off
    EXPECT_EQ(jsonString("\xed\xa0\x80"), R"("\ufffd\ufffd\ufffd")");  // a surrogate
}

TEST(JsonWriterTest, EveryByteStringGivesValidJson) {
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    // Rotating the 256 bytes by steps of 7 puts each byte after different neighbours, so malformed
    // sequences start at many places. The parser's accept() only checks that the output parses.
    for (std::size_t start = 0; start < everyByte.size(); start += 7) {
        const std::string text = everyByte.substr(start) + everyByte.substr(0, start);
        EXPECT_TRUE(nlohmann::json::accept(jsonString(text)));
    }
}

TEST(JsonWriterTest, WritesShortestRoundTripNumbers) {
    EXPECT_EQ(jsonNumber(0.96), "0.96");
    EXPECT_EQ(jsonNumber(4000), "4000");
    // 0.1 + 0.2 needs 17 significant digits to read back as the same double. Whole values are
    // written without a fraction, and negative zero keeps its sign.
    EXPECT_EQ(jsonNumber(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(jsonNumber(-0.0), "-0");
    // The extremes (largest, smallest normal and smallest subnormal), a large power of ten and a
    // value needing many digits must each parse back to the identical double.
    for (const double value : {DBL_MAX, DBL_MIN, 5e-324, 1e22, 0.31372799999999995}) {
        EXPECT_EQ(nlohmann::json::parse(jsonNumber(value)).get<double>(), value);
    }
}

TEST(JsonWriterTest, ObjectsAndArraysSeparateTheirMembers) {
    std::string out;
    // Each writer puts a comma between its own members. A nested writer must be closed before its
    // parent adds the next member, as inner is closed before "e" is added.
    JsonArrayWriter array(out);
    array.addObject().close();
    JsonObjectWriter object = array.addObject();
    object.add("a\"", "x");
    JsonObjectWriter inner = object.addObject("b");
    inner.add("c", 0.5);
    // An infinite member value is written as the string "Infinity", as a plain number would be.
    inner.add("d", HUGE_VAL);
    inner.close();
    object.add("e", "");
    JsonArrayWriter list = object.addArray("f");
    list.addObject().close();
    list.close();
    object.close();
    array.close();
    EXPECT_EQ(out, R"([{},{"a\"":"x","b":{"c":0.5,"d":"Infinity"},"e":"","f":[{}]}])");
}

TEST(JsonWriterTest, WritesNonFiniteNumbersAsStrings) {
    // JSON has no literal for non-finite numbers, so they are written as quoted strings.
    EXPECT_EQ(jsonNumber(HUGE_VAL), R"("Infinity")");
    EXPECT_EQ(jsonNumber(-HUGE_VAL), R"("-Infinity")");
    EXPECT_EQ(jsonNumber(std::nan("")), R"("NaN")");
}

}  // namespace
}  // namespace bagquote
