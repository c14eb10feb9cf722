// Reading, checking and writing price books, and the engine pricing with the book it is handed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/prices/built_in_price_book.h"
#include "engine/prices/price_book_reader.h"
#include "engine/prices/price_book_writer.h"

namespace bagquote {
namespace {

// The built-in book's text with one piece replaced, which must be there once.
std::string builtInTextWith(const std::string& piece, const std::string& replacement) {
    // Works on a copy of the built-in text, so each case edits only its own string.
    std::string text(builtInPriceBookText());
    // The edit must land in exactly one place. Otherwise a changed built-in book could leave a
    // case testing the wrong key, or nothing at all.
    const std::size_t at = text.find(piece);
    EXPECT_NE(at, std::string::npos) << piece;
    // When the piece is absent, at + 1 wraps to 0 and this search finds nothing too, so only the
    // expectation above fails.
    EXPECT_EQ(text.find(piece, at + 1), std::string::npos) << piece << " is there twice";
    // On a missing piece the text comes back unchanged. The failure is already recorded, and the
    // case goes on without crashing.
    if (at != std::string::npos) text.replace(at, piece.size(), replacement);
    return text;
}

// The built-in book with these exchange rates (JSON objects, comma-separated).
std::string withRates(const std::string& rates) {
    // Relies on the built-in book writing its empty list exactly as `"exchangeRates": []`, which
    // the first test also checks through `exchangeRates.empty()`.
    return builtInTextWith("\"exchangeRates\": []", "\"exchangeRates\": [" + rates + "]");
}

// Pins the writer to the built-in file byte for byte: key order, indentation and number formatting
// must all reproduce the file's text.
TEST(PriceBookTest, TheBuiltInBookIsWrittenAsItsFileIs) {
    const PriceBook book = builtInPriceBook();
    EXPECT_EQ(book.version, "2013-V6.5版--8月08日更新");
    EXPECT_EQ(book.date, "2013-08-08");
    EXPECT_EQ(book.letter.validDays, 30);
    EXPECT_TRUE(book.exchangeRates.empty());
    EXPECT_EQ(priceBookJson(book), builtInPriceBookText());
}

TEST(PriceBookTest, WritingAndReadingGiveTheSameBook) {
    PriceBook book = builtInPriceBook();
    // Numbers that are not whole, large and tiny, and a text that JSON escapes.
    book.invoiceRate = 0.1 + 0.2;
    // Values at the ends of the double range, which need exponent notation to be written and read
    // back exactly.
    book.rolls.lengthInCm = 1e300;
    book.areaChargePerSquareMetre = 5e-324;
    // Doubles step by 2 above 2^53, so this literal is already the double 2^53; the test checks
    // that such a large value survives the round trip unchanged.
    book.fixedCharges.chargeA = 9007199254740993.0;  // above 2^53: written as a double
    // A quote and a backslash must be escaped on writing, while the non-ASCII characters pass
    // through as UTF-8.
    book.version = "V7 \"春季\" \\ 版";
    // A non-empty list makes the writer and reader handle exchange-rate objects, which the
    // built-in book lacks.
    book.exchangeRates = {{"USD", 0.1375, "2024-05-01"}, {"EUR", 0.128, "2024-04-30"}};
    const PriceBookReading reading = readPriceBook(priceBookJson(book));
    // ASSERT stops the test before the dereferences below when reading failed, and prints the
    // reader's reason.
    ASSERT_TRUE(reading.book) << reading.error;
    EXPECT_EQ(*reading.book, book);
    // Writing the read book again must give the same text, so a second round trip cannot drift.
    EXPECT_EQ(priceBookJson(*reading.book), priceBookJson(book));
}

// One refused text: name labels the case, text is handed to the reader, and error is the exact
// message expected.
struct BadBook {
    const char* name;
    std::string text;
    std::string error;
};

// Makes gtest print only the case's name, never its text, which can be over a mebibyte long.
void PrintTo(const BadBook& bad, std::ostream* out) { *out << bad.name; }

class BadBookTest : public testing::TestWithParam<BadBook> {};

// Each bad text must give no book at all, and exactly the expected message. That pins both the
// location format and the wording.
TEST_P(BadBookTest, IsRefusedWithWhereAndWhatIsWrong) {
    const PriceBookReading reading = readPriceBook(GetParam().text);
    EXPECT_FALSE(reading.book);
    EXPECT_EQ(reading.error, GetParam().error);
}

// Each message locates its fault in one of three ways. JSON faults give a line and column. Rule
// faults give a key path, such as `printTiers[3].rate`. The size limit gives no location, since
// the text is refused before parsing: the padding is valid trailing whitespace. The nesting case
// opens 40 lists and reports a path of 32 indexes. So depth is checked first, before the
// document's shape (a top-level list is otherwise "not an object"), and the first list beyond the
// limit is named. Negative zero is refused although it equals 0.
INSTANTIATE_TEST_SUITE_P(
    PriceBookTest, BadBookTest,
    testing::Values(
        BadBook{"empty", "", "line 1, column 1: no JSON: the text is empty"},
        BadBook{"blank", " \n\t", "line 1, column 1: no JSON: the text is empty"},
        BadBook{"syntax", builtInTextWith("\"invoiceRate\": 0.07,", "\"invoiceRate\": ,"),
                "line 4, column 18: syntax error while parsing value - unexpected ','; expected "
                "'[', '{', or a literal"},
        BadBook{"cut off", std::string(builtInPriceBookText().substr(0, 20)),
                "line 2, column 19: syntax error while parsing value - invalid string: missing "
                "closing quote; last read: '\"2013'"},
        BadBook{"text after the book", std::string(builtInPriceBookText()) + "{}",
                "line 144, column 1: syntax error while parsing value - unexpected '{'; "
                "expected end of input"},
        BadBook{"NaN", builtInTextWith("\"invoiceRate\": 0.07", "\"invoiceRate\": NaN"),
                "line 4, column 18: syntax error while parsing value - invalid literal; last "
                "read: '\"invoiceRate\": N'"},
        BadBook{"huge number", builtInTextWith("\"invoiceRate\": 0.07", "\"invoiceRate\": 1e400"),
                "line 4, column 22: number overflow parsing '1e400'"},
        BadBook{"not UTF-8", builtInTextWith("2013-V6.5版", "2013-V6.5\xB0\xE6"),
                "line 2, column 24: not UTF-8"},
        BadBook{"over 1 MiB", std::string(builtInPriceBookText()) + std::string(1 << 20, ' '),
                "larger than a price book may be (1048576 bytes)"},
        BadBook{"not an object", "[1, 2]", "the document: must be an object"},
        BadBook{"nested too deep", std::string(40, '[') + std::string(40, ']'),
                "[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]"
                "[0][0][0][0][0][0]: nested more than 32 deep"},
        BadBook{"key twice",
                builtInTextWith("\"chargeA\": 0.01,", "\"chargeA\": 0.01, \"chargeA\": 0.02,"),
                "fixedCharges.chargeA: given twice in one object"},
        BadBook{"missing key", builtInTextWith("\"chargeA\": 0.01,", ""),
                "fixedCharges.chargeA: is missing"},
        BadBook{"unknown key",
                builtInTextWith("\"invoiceRate\"", "\"discount\": 0, \"invoiceRate\""),
                "discount: is not a key of a price book"},
        // A key is the file's own text: one that is not a plain name is shown quoted and
        // escaped, so that the reason stays one line.
        BadBook{"key with a line break twice",
                builtInTextWith("\"chargeA\": 0.01,", "\"a\\nb\": 1, \"a\\nb\": 2,"),
                "fixedCharges[\"a\\nb\"]: given twice in one object"},
        BadBook{"unknown key with a line break",
                builtInTextWith("\"invoiceRate\"", "\"\\r\\n\\u0000 价\": 0, \"invoiceRate\""),
                "[\"\\r\\n\\u0000 价\"]: is not a key of a price book"},
        BadBook{"unknown key in a tier",
                builtInTextWith("\"rate\": 0.09\n", "\"rate\": 0.09, \"colour\": \"red\"\n"),
                "printTiers[3].colour: is not a key of a price book"},
        BadBook{"wrong type", builtInTextWith("\"invoiceRate\": 0.07", "\"invoiceRate\": \"0.07\""),
                "invoiceRate: must be a number"},
        BadBook{"boolean for a number",
                builtInTextWith("\"lengthInCm\": 40000", "\"lengthInCm\": true"),
                "rolls.lengthInCm: must be a number"},
        BadBook{"number for a text",
                builtInTextWith("\"date\": \"2013-08-08\"", "\"date\": 20130808"),
                "date: must be a text"},
        BadBook{"list for an object",
                builtInTextWith("\"fixedCharges\": {", "\"fixedCharges\": [], \"x\": {"),
                "fixedCharges: must be an object"},
        BadBook{"tiers not a list",
                builtInTextWith("\"printTiers\": [", "\"printTiers\": 5, \"x\": ["),
                "printTiers: must be a list"},
        BadBook{"tier not an object", builtInTextWith("\"printTiers\": [", "\"printTiers\": [1, "),
                "printTiers[0]: must be an object"},
        BadBook{"negative price", builtInTextWith("\"rate\": 0.09\n", "\"rate\": -0.09\n"),
                "printTiers[3].rate: must not be negative"},
        BadBook{"negative zero", builtInTextWith("\"chargeA\": 0.01", "\"chargeA\": -0.0"),
                "fixedCharges.chargeA: must not be negative"},
        BadBook{"tiers out of order",
                builtInTextWith("\"from\": 2000,\n      \"below\": 3000",
                                "\"from\": 3000,\n      \"below\": 2000"),
                "printTiers[1].from: must equal printTiers[0].below: the tiers leave a gap"},
        BadBook{"gap between tiers",
                builtInTextWith("\"from\": 5000,\n      \"below\": 6000",
                                "\"from\": 5500,\n      \"below\": 6000"),
                "printTiers[4].from: must equal printTiers[3].below: the tiers leave a gap"},
        BadBook{"overlapping tiers",
                builtInTextWith("\"from\": 5000,\n      \"below\": 6000",
                                "\"from\": 4500,\n      \"below\": 6000"),
                "printTiers[4].from: must equal printTiers[3].below: the tiers overlap"},
        BadBook{"empty tier",
                builtInTextWith("\"from\": 10000,\n      \"below\": 15000",
                                "\"from\": 10000,\n      \"below\": 10000"),
                "printTiers[9].below: must be above printTiers[9].from"},
        BadBook{"first tier within small orders",
                builtInTextWith("\"smallOrderUpTo\": 999", "\"smallOrderUpTo\": 1500"),
                "printTiers[0].from: must not be below printing.smallOrderUpTo, whose orders "
                "print by the colour"},
        BadBook{"width steps reversed",
                builtInTextWith("\"middleBelow\": 50", "\"middleBelow\": 30"),
                "widthCharge.middleBelow: must not be below widthCharge.narrowUpTo"},
        BadBook{"roll of no length", builtInTextWith("\"lengthInCm\": 40000", "\"lengthInCm\": 0"),
                "rolls.lengthInCm: must be above 0"},
        BadBook{"empty version", builtInTextWith("\"2013-V6.5版--8月08日更新\"", "\"\""),
                "version: must not be empty"},
        BadBook{"version on two lines",
                builtInTextWith("\"2013-V6.5版--8月08日更新\"", "\"2013\\nV6.5\""),
                "version: must be one line of printable text"},
        BadBook{"no such day", builtInTextWith("\"2013-08-08\"", "\"2013-02-29\""),
                "date: must be a day as YYYY-MM-DD"},
        BadBook{"date with a time", builtInTextWith("\"2013-08-08\"", "\"2013-08-08T10:00\""),
                "date: must be a day as YYYY-MM-DD"},
        BadBook{"price text with a unit", builtInTextWith("\"11.1\"", "\"11.1元\""),
                "laminated.clothPriceText: must be a number of digits with at most one point"},
        BadBook{"validity of part of a day",
                builtInTextWith("\"validDays\": 30", "\"validDays\": 30.5"),
                "letter.validDays: must be a whole number of days, at most 3660"},
        BadBook{"validity beyond ten years",
                builtInTextWith("\"validDays\": 30", "\"validDays\": 3661"),
                "letter.validDays: must be a whole number of days, at most 3660"},
        BadBook{"currency in lower case", withRates(R"({"currency": "usd", "perYuan": 0.14,
                "date": "2024-05-01"})"),
                "exchangeRates[0].currency: must be three upper-case letters, such as USD"},
        BadBook{"currency of four letters", withRates(R"({"currency": "USDX", "perYuan": 0.14,
                "date": "2024-05-01"})"),
                "exchangeRates[0].currency: must be three upper-case letters, such as USD"},
        BadBook{"currency of full-width letters", withRates(R"({"currency": "ＵＳＤ",
                "perYuan": 0.14, "date": "2024-05-01"})"),
                "exchangeRates[0].currency: must be three upper-case letters, such as USD"},
        BadBook{"currency twice", withRates(R"({"currency": "USD", "perYuan": 0.14,
                "date": "2024-05-01"}, {"currency": "EUR", "perYuan": 0.13, "date": "2024-05-01"},
                {"currency": "USD", "perYuan": 0.15, "date": "2024-05-02"})"),
                "exchangeRates[2].currency: USD is given twice"},
        BadBook{"rate of zero", withRates(R"({"currency": "USD", "perYuan": 0,
                "date": "2024-05-01"})"),
                "exchangeRates[0].perYuan: must be above 0"},
        BadBook{"negative rate", withRates(R"({"currency": "USD", "perYuan": -0.14,
                "date": "2024-05-01"})"),
                "exchangeRates[0].perYuan: must not be negative"},
        BadBook{"rate without a date", withRates(R"({"currency": "USD", "perYuan": 0.14})"),
                "exchangeRates[0].date: is missing"},
        BadBook{"rate of a day not in the calendar", withRates(R"({"currency": "USD",
                "perYuan": 0.14, "date": "2024-13-01"})"),
                "exchangeRates[0].date: must be a day as YYYY-MM-DD"},
        BadBook{"price text without digits after the point", builtInTextWith("\"11.1\"", "\"11.\""),
                "laminated.clothPriceText: must be a number of digits with at most one point"}),
    [](const testing::TestParamInfo<BadBook>& param) {
        // gtest allows only letters, digits and underscores in a case name. Each other byte
        // becomes '_', so "not UTF-8" is named "not_UTF_8".
        std::string name;
        for (const char c : std::string(param.param.name)) {
            // The cast to unsigned char keeps bytes of UTF-8 text, which are negative as char, in
            // the range std::isalnum accepts.
            name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return name;
    });

TEST(PriceBookTest, LeapDaysAndTheLongestVersionAreTaken) {
    // Leap-day rules: a year divisible by 400 is a leap year, one divisible by 4 but not by 100 is
    // too, and a plain year's last day is taken.
    for (const char* date : {"2000-02-29", "2024-02-29", "1999-12-31"}) {
        const std::string text = builtInTextWith("\"2013-08-08\"", "\"" + std::string(date) + "\"");
        EXPECT_TRUE(readPriceBook(text).book) << date;
    }
    // A century year not divisible by 400 has no February 29, so this book must be refused.
    EXPECT_FALSE(readPriceBook(builtInTextWith("\"2013-08-08\"", "\"1900-02-29\"")).book);
    const std::string longest(64, 'v');
    // The piece replaced here is the version's inner text, without its quotes. So 64 characters
    // are taken and 65 are refused.
    EXPECT_TRUE(readPriceBook(builtInTextWith("2013-V6.5版--8月08日更新", longest)).book);
    EXPECT_FALSE(readPriceBook(builtInTextWith("2013-V6.5版--8月08日更新", longest + "v")).book);
}

class PriceBookFileTest : public testing::Test {
protected:
    void SetUp() override {
        // Using the process id in the folder name keeps test processes that run at the same time
        // out of each other's files.
        folder_ = std::filesystem::temp_directory_path() /
                  ("bagquote-book-" + std::to_string(::getpid()));
        // Also succeeds when the folder is left over from an earlier run with the same id.
        std::filesystem::create_directories(folder_);
    }
    // Removes the folder and every file a test wrote, so runs do not see each other's files.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Writes text to a file of this name in the test folder and returns its path.
    std::string write(const std::string& name, const std::string& text) const {
        const std::string path = (folder_ / name).string();
        // Binary mode writes the bytes unchanged, with no newline translation. The temporary
        // stream is flushed and closed at the end of this statement, before any read.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::filesystem::path folder_;
};

// A file's errors are its path, then ": ", then either the reader's message or why the file could
// not be read.
TEST_F(PriceBookFileTest, AFileIsReadOrNamedWithWhatIsWrong) {
    const std::string good = write("good.json", std::string(builtInPriceBookText()));
    EXPECT_TRUE(readPriceBookFile(good).book);

    const std::string bad =
        write("bad.json", builtInTextWith("\"chargeA\": 0.01", "\"chargeA\": -1"));
    // A rule fault keeps the same key-path message as for a text, with the path put in front.
    EXPECT_EQ(readPriceBookFile(bad).error, bad + ": fixedCharges.chargeA: must not be negative");

    const std::string missing = (folder_ / "none.json").string();
    // The tail is the system's own error text for a missing file.
    EXPECT_EQ(readPriceBookFile(missing).error,
              missing + ": cannot read: No such file or directory");
    // A directory can be opened by path but not read as a book, and this gives its own system
    // error text.
    EXPECT_EQ(readPriceBookFile(folder_.string()).error,
              folder_.string() + ": cannot read: Is a directory");

    // 2^20 + 1 spaces is one byte over the limit. The file is refused for its size even though
    // only whitespace would make the reader say the text is empty.
    const std::string large = write("large.json", std::string((1 << 20) + 1, ' '));
    EXPECT_EQ(readPriceBookFile(large).error,
              large + ": larger than a price book may be (1048576 bytes)");
}

}  // namespace
}  // namespace bagquote
