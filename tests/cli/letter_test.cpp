// --letter: the quote letter as a file or on standard output, with the breaks of --breaks, and
// the options that shape it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace bagquote {
namespace {

using testing_support::CliRun;
using testing_support::runCliCapturing;

// The fixture gives each process its own temporary folder for letter files, named by process id.
class LetterFileTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("bagquote-letter-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    // Reads the whole file in binary mode, so its text compares byte for byte with standard
    // output.
    static std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder_;
};

// The rows of the letter's text table under its heading: quantity, unit price, total.
std::vector<std::string> letterBreakRows(const std::string& letter) {
    // Starts at the table's heading. If the heading is missing, find gives npos and substr throws.
    std::istringstream lines(letter.substr(letter.find("不同数量的单价")));
    std::string line;
    std::getline(lines, line);  // the heading
    std::getline(lines, line);  // the columns
    std::vector<std::string> rows;
    // The table ends at the first empty line or at the end of the text.
    while (std::getline(lines, line) && !line.empty()) {
        std::istringstream cells(line);
        std::string cell;
        std::string row;
        // Splits on blanks and drops the '*' cell that marks the order's own quantity. Each row
        // becomes its cells joined by one blank, with a trailing blank.
        while (cells >> cell) {
            if (cell != "*") row += cell + " ";
        }
        rows.push_back(row);
    }
    return rows;
}

// The same cells of --breaks' table.
std::vector<std::string> breakTableRows(const std::string& table) {
    // The --breaks output lacks the heading, so it is prefixed to let both tables go through the
    // same parsing. The first table line is then skipped as the columns.
    return letterBreakRows("不同数量的单价\n" + table);
}

// The letter's table must hold the same five rows, for 999 up to 123456789, as --breaks alone for
// the same order. With --letter writing a file, standard output stays empty.
TEST_F(LetterFileTest, TheLettersBreaksAreThoseOfBreaks) {
    const std::vector<std::string_view> order{
        "--style", "面粉袋", "--colors-fb", "2", "--breaks", "999,1000,4999,5000,123456789"};
    std::vector<std::string_view> withLetter = order;
    const std::string file = path("letter.txt");
    withLetter.insert(withLetter.end(), {"--letter", file, "--date", "2024-05-06"});
    const CliRun written = runCliCapturing(withLetter);
    ASSERT_EQ(written.exitCode, 0) << written.err;
    EXPECT_EQ(written.out, "");
    const CliRun breaks = runCliCapturing(order);
    const std::vector<std::string> expected = breakTableRows(breaks.out);
    ASSERT_EQ(expected.size(), 5u);
    EXPECT_EQ(letterBreakRows(read(file)), expected);
}

// Without --breaks the letter lists its default quantities, with the order's 2500 sorted between
// 2000 and 3000 and marked by a star.
TEST_F(LetterFileTest, WithoutBreaksTheOrdersQuantityTakesItsPlace) {
    const std::string file = path("letter.txt");
    ASSERT_EQ(runCliCapturing({"--quantity", "2500", "--letter", file}).exitCode, 0);
    std::vector<std::string> quantities;
    for (const std::string& row : letterBreakRows(read(file))) {
        quantities.push_back(row.substr(0, row.find(' ')));
    }
    EXPECT_EQ(quantities,
              (std::vector<std::string>{"1000", "2000", "2500", "3000", "5000", "10000", "20000"}));
    EXPECT_NE(read(file).find("*      2500"), std::string::npos);
}

// "-" sends the HTML letter to standard output, and that output must equal the file written with
// the same language and date.
TEST_F(LetterFileTest, HtmlGoesToAFileOrToStandardOutput) {
    const std::string file = path("letter.html");
    const std::vector<std::string_view> settings{"--language", "en", "--date", "2024-05-06"};
    std::vector<std::string_view> toFile = settings;
    toFile.insert(toFile.end(), {"--letter", file});
    ASSERT_EQ(runCliCapturing(toFile).exitCode, 0);
    std::vector<std::string_view> toOut = settings;
    toOut.insert(toOut.end(), {"--letter", "-"});
    const CliRun printed = runCliCapturing(toOut);
    ASSERT_EQ(printed.exitCode, 0);
    EXPECT_TRUE(printed.out.starts_with("<!DOCTYPE html>\n<html lang=\"en\">"));
    EXPECT_EQ(printed.out, read(file));
}

// Writing into a folder that does not exist exits 1 and passes on the system's reason.
TEST_F(LetterFileTest, AFailedWriteIsSaidWithItsReason) {
    const std::string file = path("no-such-folder/letter.html");
    const CliRun result = runCliCapturing({"--letter", file});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("No such file or directory"), std::string::npos) << result.err;
}

struct LetterErrorCase {
    std::vector<std::string_view> arguments;
    const char* message;
    int exitCode;
};

void PrintTo(const LetterErrorCase& c, std::ostream* os) { *os << c.message; }

class LetterUsageTest : public testing::TestWithParam<LetterErrorCase> {};

TEST_P(LetterUsageTest, IsRefusedWithItsReason) {
    const CliRun result = runCliCapturing(GetParam().arguments);
    EXPECT_EQ(result.exitCode, GetParam().exitCode);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')),
              std::string("bagquote-cli: ") + GetParam().message);
}

// These exit 2: a file name not ending in .html or .txt, a language other than zh or en, the
// letter-only options without --letter, --letter with --json, --output or --batch, a currency the
// book has no rate for, and an impossible day. The last case exits 1: with --strict, a quantity of
// 0 gives a unit price that is not a number.
INSTANTIATE_TEST_SUITE_P(
    Arguments, LetterUsageTest,
    testing::Values(
        LetterErrorCase{{"--letter", "quote.pdf"},
                        "invalid file for --letter: \"quote.pdf\" (use a name ending in .html or "
                        ".txt, or \"-\")",
                        2},
        LetterErrorCase{{"--letter", "-", "--language", "fr"},
                        "invalid value for --language: \"fr\" (use zh or en)",
                        2},
        LetterErrorCase{
            {"--currency", "USD"}, "--language, --currency and --date apply to --letter only", 2},
        LetterErrorCase{{"--letter", "-", "--json"}, "--letter and --json cannot be combined", 2},
        LetterErrorCase{{"--letter", "-", "--output", "x.txt"},
                        "--letter names its own file; leave out --output",
                        2},
        LetterErrorCase{
            {"--letter", "-", "--batch", "-"}, "--letter and --batch cannot be combined", 2},
        LetterErrorCase{{"--letter", "-", "--currency", "USD"},
                        "the price book has no exchange rate for USD",
                        2},
        LetterErrorCase{
            {"--letter", "-", "--date", "2024-02-30"}, "not a day as YYYY-MM-DD: 2024-02-30", 2},
        LetterErrorCase{{"--letter", "-", "--quantity", "0", "--strict"},
                        "the unit price is not a number: -1.#IND",
                        1}));

// The JSON names a larger order that costs less in total. 1000 bags point to 1001 bags at 990.99,
// which is 0.99 a bag. 4999 bags of the other style point to 5000 bags at 2500.00, which is 0.50 a
// bag. 20000 bags get no such entry.
TEST(CheaperOrderJsonTest, ASingleQuoteNamesTheLargerOrderThatCostsLess) {
    const nlohmann::json atLimit =
        nlohmann::json::parse(runCliCapturing({"--json", "--quantity", "1000"}).out);
    EXPECT_EQ(atLimit["cheaperOrder"],
              nlohmann::json::parse(R"({"quantity": 1001, "orderTotal": "990.99"})"));
    const nlohmann::json flat = nlohmann::json::parse(
        runCliCapturing({"--json", "--quantity", "4999", "--style", "平口袋(打孔无手提无侧面）"})
            .out);
    EXPECT_EQ(flat["cheaperOrder"],
              nlohmann::json::parse(R"({"quantity": 5000, "orderTotal": "2500.00"})"));
    const nlohmann::json none =
        nlohmann::json::parse(runCliCapturing({"--json", "--quantity", "20000"}).out);
    EXPECT_FALSE(none.contains("cheaperOrder"));
}

}  // namespace
}  // namespace bagquote
