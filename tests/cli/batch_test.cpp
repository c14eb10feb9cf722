// Batch quoting: a quote per CSV row, in either encoding, with bad rows named and skipped.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "batch_runner.h"
#include "cli_runner.h"

namespace bagquote {
namespace {

using testing_support::BatchRun;
using testing_support::linesOf;
using testing_support::runBatchOn;

// The output columns that follow "line" in each result row; the tests expect fabric, invoice and
// orderTotal after them.
constexpr const char* kResultColumns =
    "unitPriceText,unitPrice,mainCutLength,sideCutWidth,sideCutLength,sideCutCount,handleRolls,"
    "bindingRolls,after_quantity,after_width,after_height,after_side,after_gsm,after_clothPrice,"
    "after_printColorsFB,after_printColorsSide,after_style";

// A row whose quote has no numeric unit price still gives exit code 0, with warnings naming its
// line. The field "a,b" is quoted again on output.
TEST(BatchTest, WritesTheInputColumnsAndTheResultsOfEachRow) {
    const BatchRun result =
        runBatchOn("quantity,style\r\n2000,普通带手提带侧面\r\n0,\"a,b\"\r\n", {"--as-typed"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err,
              "bagquote-cli: line 3: warning: unknown style \"a,b\" (nearest: \"面粉袋\"; see "
              "--list-styles)\nbagquote-cli: line 3: warning: the unit price is not a number: "
              "-1.#IND\n");
    // CSV output lines end in CRLF whatever the input uses; the unterminated-quote test below,
    // whose input uses LF, is split on CRLF too.
    const std::vector<std::string> lines = linesOf(result.out, "\r\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              std::string("quantity,style,line,") + kResultColumns + ",fabric,invoice,orderTotal");
    EXPECT_EQ(lines[1],
              "2000,普通带手提带侧面,2,0.96,0.960528,94,8,43,4000,4,9.4,2000,30,40,8,80,12,1,0,"
              "普通带手提带侧面,plain,no,1920.00");
    // The failed price leaves orderTotal empty, while unitPriceText and unitPrice keep the texts
    // checked here.
    EXPECT_EQ(lines[2],
              "0,\"a,b\",3,-1.#IND,NaN,94,8,43,0,0,0,0,30,40,8,80,12,1,0,\"a,b\",plain,no,");
}

// Each JSON row, minus its batch-only keys, must equal the single quote made from the same values
// passed as options.
TEST(BatchTest, RowsMatchTheSingleQuoteWithTheSameOptions) {
    const std::string csv =
        "quantity,width,height,side,gsm,cloth-price,colors-fb,colors-side,style,fabric,invoice\n"
        "800,45,35,10,90,13.5,2,1,面粉袋,laminated,yes\n"
        "１２０００,50,-3,,70,,0,2,围裙,none,no\n";
    const BatchRun batch = runBatchOn(csv, {"--json", "--as-typed"});
    ASSERT_EQ(batch.exitCode, 0) << batch.err;
    const std::vector<std::string> lines = linesOf(batch.out, "\n");
    ASSERT_EQ(lines.size(), 2u);
    // CSV columns map to options one to one. An empty field becomes an empty value, invoice yes
    // becomes the --invoice flag and no leaves it out, and the full-width digits go through
    // unchanged.
    const std::vector<std::vector<std::string_view>> singles{
        {"--quantity",  "800",       "--width",       "45",    "--height",      "35",
         "--side",      "10",        "--gsm",         "90",    "--cloth-price", "13.5",
         "--colors-fb", "2",         "--colors-side", "1",     "--style",       "面粉袋",
         "--fabric",    "laminated", "--invoice",     "--json"},
        {"--quantity",  "１２０００", "--width",       "50", "--height",      "-3",
         "--side",      "",           "--gsm",         "70", "--cloth-price", "",
         "--colors-fb", "0",          "--colors-side", "2",  "--style",       "围裙",
         "--fabric",    "none",       "--json"}};
    for (std::size_t i = 0; i < singles.size(); ++i) {
        const testing_support::CliRun single = testing_support::runCliCapturing(singles[i]);
        ASSERT_EQ(single.exitCode, 0);
        nlohmann::json row = nlohmann::json::parse(lines[i]);
        // Keys the single quote does not write. Erasing an absent key does nothing, so the list
        // may name more keys than a row has.
        for (const char* batchOnly : {"line", "fabric", "invoice", "orderTotal", "input"}) {
            row.erase(batchOnly);
        }
        EXPECT_EQ(row, nlohmann::json::parse(single.out));
    }
}

// width comes from the CSV, quantity from its option and height from the default, while --invoice
// sets invoiceRate for the row.
TEST(BatchTest, MissingColumnsTakeTheOptionsOrTheDefaults) {
    const BatchRun result = runBatchOn("width\n45\n", {"--invoice", "--quantity", "800", "--json"});
    const nlohmann::json quote = nlohmann::json::parse(result.out);
    EXPECT_EQ(quote["fields"]["width"], "45");
    EXPECT_EQ(quote["fields"]["quantity"], "800");
    EXPECT_EQ(quote["fields"]["height"], "40");
    EXPECT_EQ(quote["figures"]["invoiceRate"], 0.07);
}

// Empty fabric and invoice fields fall back to their defaults: clothPrice 12 in the first row,
// while laminated in the second gives 11.1 and 是 turns the invoice on.
TEST(BatchTest, EmptyChoicesKeepTheirDefaults) {
    const BatchRun result = runBatchOn("fabric,invoice\n,\nlaminated,是\n", {"--json"});
    // JSON output has no header line, one object per row, so two rows give two lines.
    const std::vector<std::string> lines = linesOf(result.out, "\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["fields"]["clothPrice"], "12");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["fields"]["clothPrice"], "11.1");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["figures"]["invoiceRate"], 0.07);
}

// The byte order mark is kept at the start of the output header.
TEST(BatchTest, ReadsUtf8WithAByteOrderMark) {
    const BatchRun result = runBatchOn("\xef\xbb\xbfstyle\n围裙\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(result.out.starts_with("\xef\xbb\xbfstyle,line,unitPriceText")) << result.out;
}

// "面粉袋" and "围裙" in GBK.
constexpr const char* kFlourGbk = "\xc3\xe6\xb7\xdb\xb4\xfc";
constexpr const char* kApronGbk = "\xce\xa7\xc8\xb9";

// GBK input gives GBK output with the same style names. After the name come the CSV quantity and
// then the line number, 2 or 3.
TEST(BatchTest, ReadsAndWritesGbk) {
    const BatchRun result = runBatchOn(
        std::string("style,quantity\r\n") + kFlourGbk + ",3000\r\n" + kApronGbk + ",3000\r\n",
        {"--encoding", "gbk"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> lines = linesOf(result.out, "\r\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[1].starts_with(std::string(kFlourGbk) + ",3000,2,0.65,")) << lines[1];
    EXPECT_TRUE(lines[1].ends_with(std::string(",") + kFlourGbk + ",plain,no,1950.00"));
    EXPECT_TRUE(lines[2].starts_with(std::string(kApronGbk) + ",3000,3,"));
}

// JSON is written in UTF-8 whatever the CSV's encoding, so the GBK style reads back as its UTF-8
// text.
TEST(BatchTest, WritesJsonInUtf8EvenForGbkInput) {
    const BatchRun result =
        runBatchOn(std::string("style\n") + kFlourGbk + "\n", {"--encoding", "gbk", "--json"});
    EXPECT_EQ(nlohmann::json::parse(result.out)["fields"]["style"], "面粉袋");
}

struct BadRowCase {
    const char* name;
    std::string row;
    std::vector<std::string_view> options;
    std::string message;
};

void PrintTo(const BadRowCase& c, std::ostream* os) { *os << c.name; }

class BadRowTest : public testing::TestWithParam<BadRowCase> {};

// A bad row between two good ones: named on stderr with its line, skipped, and the good rows
// still quoted in order.
TEST_P(BadRowTest, IsNamedAndSkipped) {
    const BadRowCase& c = GetParam();
    const BatchRun result =
        runBatchOn("quantity,fabric,invoice\r\n1000,,\r\n" + c.row + "\r\n3000,,\r\n", c.options);
    // Exit code 1 marks the skipped row while the good rows are still written, giving the header
    // plus two lines.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "bagquote-cli: line 3: " + c.message + "\n");
    const std::vector<std::string> lines = linesOf(result.out, "\r\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[1].starts_with("1000,")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("3000,")) << lines[2];
}

INSTANTIATE_TEST_SUITE_P(
    Classes, BadRowTest,
    testing::Values(
        BadRowCase{"too few fields", "2000,plain", {}, "2 fields where the header has 3"},
        BadRowCase{"too many fields", "2000,plain,no,x", {}, "4 fields where the header has 3"},
        BadRowCase{"bad fabric",
                   "2000,silk,no",
                   {},
                   "invalid fabric \"silk\" (use plain, laminated, none, 普通布料, 覆膜 or 无)"},
        BadRowCase{"bad invoice",
                   "2000,plain,maybe",
                   {},
                   "invalid invoice \"maybe\" (use yes, no, true, false, y, n, 1, 0, 是 or 否)"},
        BadRowCase{"bad utf-8",
                   "20\xff"
                   "00,plain,no",
                   {"--encoding", "utf8"},
                   "column \"quantity\" is not valid UTF-8"},
        BadRowCase{"bad gbk",
                   "20\x81"
                   "\x20,plain,no",
                   {"--encoding", "gbk"},
                   "column \"quantity\" is not valid GBK"},
        BadRowCase{"text after quote",
                   "\"20\"00,plain,no",
                   {},
                   "text after the closing quote of a field"}));

TEST(BatchTest, UnterminatedQuoteSkipsTheRestAndKeepsWhatCameBefore) {
    const BatchRun result = runBatchOn("quantity\n1000\n\"2000\n3000\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "bagquote-cli: line 3: a quoted field is not closed\n");
    EXPECT_EQ(linesOf(result.out, "\r\n").size(), 2u);
}

struct HeaderErrorCase {
    std::string csv;
    std::string message;
};

void PrintTo(const HeaderErrorCase& c, std::ostream* os) { *os << c.message; }

class BatchHeaderTest : public testing::TestWithParam<HeaderErrorCase> {};

// A header error refuses the whole file: exit code 2 and nothing on stdout, not even a header row.
TEST_P(BatchHeaderTest, RefusesTheWholeFileWithExitCodeTwo) {
    const BatchRun result = runBatchOn(GetParam().csv);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "bagquote-cli: " + GetParam().message + "\n");
}

// An empty input, and a header whose quote is not closed, count as header errors too.
INSTANTIATE_TEST_SUITE_P(
    Headers, BatchHeaderTest,
    testing::Values(HeaderErrorCase{"quantity,hight\n1,2\n",
                                    "unknown column \"hight\" (did you mean height?)"},
                    HeaderErrorCase{"width,width\n", "the column \"width\" appears twice"},
                    HeaderErrorCase{"", "the batch file is empty: it needs a header row"},
                    HeaderErrorCase{"\"quantity\n", "line 1: a quoted field is not closed"}));

// Runs the command line against real files in a fresh directory per test. The directory is named
// from the random seed and the test's name, and it is removed both before and after the test.
class OutputFileTest : public testing::Test {
protected:
    void SetUp() override {
        directory_ = std::filesystem::temp_directory_path() /
                     ("bagquote-output-" +
                      std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    std::string path(const char* name) const { return (directory_ / name).string(); }
    static std::string contents(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void write(const std::string& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    // Results go to --output, so stdout must stay empty on every run.
    int run(std::vector<std::string_view> arguments) {
        const testing_support::CliRun result = testing_support::runCliCapturing(arguments);
        EXPECT_EQ(result.out, "");
        return result.exitCode;
    }
    // Counts the entries in the directory. Only the input and output are expected, so a leftover
    // temporary file or a created folder changes the count.
    std::size_t filesInDirectory() const {
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(directory_),
                          std::filesystem::directory_iterator()));
    }

    std::filesystem::path directory_;
};

TEST_F(OutputFileTest, ReplacesTheFileOnceEverythingIsWritten) {
    const std::string input = path("orders.csv");
    const std::string output = path("quotes.csv");
    // The second data row is bad, so it is skipped and the run exits 1, yet the file is still
    // written.
    write(input, "quantity\n1000\nbad\"x\",\n");
    write(output, "old");
    EXPECT_EQ(run({"--batch", input, "--output", output}), 1);  // the bad row is skipped
    EXPECT_TRUE(contents(output).starts_with("quantity,line,unitPriceText"));
    EXPECT_EQ(filesInDirectory(), 2u);  // no temporary file left
}

// Runs that fail leave the old output as it was: a header error, a missing input file and a strict
// parse failure. The count of 2 also shows that the missing directory was not created.
TEST_F(OutputFileTest, LeavesTheOldFileWhenTheRunFails) {
    const std::string input = path("orders.csv");
    const std::string output = path("quotes.csv");
    write(input, "hight\n1\n");
    write(output, "old");
    EXPECT_EQ(run({"--batch", input, "--output", output}), 2);
    EXPECT_EQ(contents(output), "old");
    EXPECT_EQ(filesInDirectory(), 2u);
    EXPECT_EQ(run({"--batch", path("missing.csv"), "--output", output}), 2);
    EXPECT_EQ(contents(output), "old");
    // No --batch here: a single quote whose output directory does not exist exits 1.
    EXPECT_EQ(run({"--output", path("no/such/directory/quotes.csv")}), 1);
    // With --strict the quantity "2000个" is refused, giving exit 1.
    EXPECT_EQ(run({"--quantity", "2000个", "--strict", "--output", output}), 1);
    EXPECT_EQ(contents(output), "old");
    EXPECT_EQ(filesInDirectory(), 2u);
}

// --output also takes a single quote in JSON and the --breaks table, each run writing the whole
// file in place of the last.
TEST_F(OutputFileTest, TakesSingleQuotesAndBreaksToo) {
    const std::string output = path("quote.json");
    EXPECT_EQ(run({"--json", "--output", output}), 0);
    EXPECT_EQ(nlohmann::json::parse(contents(output))["unitPriceText"], "0.96");
    EXPECT_EQ(run({"--breaks", "1000", "--output", output}), 0);
    EXPECT_TRUE(contents(output).starts_with("数量  单价(元/个)"));
}

}  // namespace
}  // namespace bagquote
