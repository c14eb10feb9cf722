// The CSV dialect of batch files: RFC 4180 records, line breaks of every kind, and the
// malformed records that must be named by their line.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "orders/csv_reader.h"

namespace bagquote {
namespace {

// One record as read, flattened so whole lists can be compared with ==. It holds the fields, the
// line the record starts on, and an error text that is empty for a good record.
struct ReadRecord {
    std::vector<std::string> fields;
    std::size_t line;
    std::string error;
    bool operator==(const ReadRecord&) const = default;
};

void PrintTo(const ReadRecord& r, std::ostream* os) {
    *os << "line " << r.line << " [";
    for (const auto& f : r.fields) *os << '<' << f << '>';
    *os << "] " << r.error;
}

// Reads every record of the text, skipping the byte order mark first when asked. next reuses the
// one CsvRecord, so its parts are copied out each time.
std::vector<ReadRecord> readAll(const std::string& text, bool skipMark = false) {
    std::istringstream input(text);
    CsvReader reader(input);
    if (skipMark) reader.skipUtf8ByteOrderMark();
    std::vector<ReadRecord> records;
    CsvRecord record;
    while (reader.next(record)) records.push_back({record.fields, record.line, record.error});
    return records;
}

struct DialectCase {
    const char* name;
    std::string text;
    std::vector<ReadRecord> expected;
};

void PrintTo(const DialectCase& c, std::ostream* os) { *os << c.name; }

class CsvDialectTest : public testing::TestWithParam<DialectCase> {};

// Each case gives the full list of records, so a record too many or too few also fails.
TEST_P(CsvDialectTest, ReadsRecords) { EXPECT_EQ(readAll(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Rfc4180, CsvDialectTest,
    testing::Values(
        DialectCase{"crlf", "a,b\r\nc,d\r\n", {{{"a", "b"}, 1, ""}, {{"c", "d"}, 2, ""}}},
        DialectCase{"lf", "a,b\nc,d\n", {{{"a", "b"}, 1, ""}, {{"c", "d"}, 2, ""}}},
        DialectCase{"lone cr", "a\rb", {{{"a"}, 1, ""}, {{"b"}, 2, ""}}},
        DialectCase{"no final break", "a,b", {{{"a", "b"}, 1, ""}}},
        DialectCase{"empty fields", ",,\r\na,", {{{"", "", ""}, 1, ""}, {{"a", ""}, 2, ""}}},
        DialectCase{"empty lines skipped", "\r\n\na\r\n\r\nb\n", {{{"a"}, 3, ""}, {{"b"}, 5, ""}}},
        DialectCase{"quoted comma", "\"5,000\",x", {{{"5,000", "x"}, 1, ""}}},
        DialectCase{"doubled quotes", "\"a \"\"b\"\"\",\"\"\"\"", {{{"a \"b\"", "\""}, 1, ""}}},
        DialectCase{"quoted line breaks",
                    "\"a\r\nb\nc\",d\r\ne",
                    {{{"a\r\nb\nc", "d"}, 1, ""}, {{"e"}, 4, ""}}},
        DialectCase{"empty quoted", "\"\",\"\"", {{{"", ""}, 1, ""}}},
        DialectCase{"quote inside a bare field", "a\"b,c", {{{"a\"b", "c"}, 1, ""}}},
        DialectCase{"blanks kept", " a , b ", {{{" a ", " b "}, 1, ""}}},
        DialectCase{
            "bytes kept", "\xff\x80,\xe9\x9d\xa2", {{{"\xff\x80", "\xe9\x9d\xa2"}, 1, ""}}}));

// A malformed record still returns its fields, with an error. An unclosed quote takes the rest of
// the input into one field. Text after a closing quote is appended to the field, and reading goes
// on with the next record.
INSTANTIATE_TEST_SUITE_P(
    Malformed, CsvDialectTest,
    testing::Values(
        DialectCase{"unterminated quote runs to the end",
                    "a\r\n\"b,c\r\nd,e\r\n",
                    {{{"a"}, 1, ""}, {{"b,c\r\nd,e\r\n"}, 2, "a quoted field is not closed"}}},
        DialectCase{"text after closing quote",
                    "\"a\"b,c\r\nd",
                    {{{"ab", "c"}, 1, "text after the closing quote of a field"}, {{"d"}, 2, ""}}},
        DialectCase{"second quoted part",
                    "\"a\" \"b\"",
                    {{{"a \"b\""}, 1, "text after the closing quote of a field"}}}));

// The mark is dropped only when the caller asks; otherwise it stays in the first field. Asking on
// text without the mark, or on empty input, changes nothing.
TEST(CsvReaderTest, SkipsAByteOrderMarkOnlyAtTheStart) {
    EXPECT_EQ(readAll("\xef\xbb\xbfquantity\r\n1", true),
              (std::vector<ReadRecord>{{{"quantity"}, 1, ""}, {{"1"}, 2, ""}}));
    EXPECT_EQ(readAll("\xef\xbb\xbfquantity"),
              (std::vector<ReadRecord>{{{"\xef\xbb\xbfquantity"}, 1, ""}}));
    EXPECT_EQ(readAll("ab", true), (std::vector<ReadRecord>{{{"ab"}, 1, ""}}));
    EXPECT_TRUE(readAll("", true).empty());
}

TEST(CsvReaderTest, ReadsRecordsAcrossItsBuffer) {
    std::string text;
    for (int i = 0; i < 30'000; ++i) text += "\"row\r\n" + std::to_string(i) + "\",x\r\n";
    const std::vector<ReadRecord> records = readAll(text);
    ASSERT_EQ(records.size(), 30'000u);
    EXPECT_EQ(records.back(), (ReadRecord{{"row\r\n29999", "x"}, 59'999, ""}));
}

}  // namespace
}  // namespace bagquote
