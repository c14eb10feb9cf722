// Order files as spreadsheets save them: numbers that only look like numbers, unknown styles,
// GBK files, Chinese headers, extra columns, and the single quote's warnings about the same.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "batch_runner.h"
#include "cli_runner.h"

namespace bagquote {
namespace {

using testing_support::BatchRun;
using testing_support::CliRun;
using testing_support::linesOf;
using testing_support::runBatchOn;
using testing_support::runCliCapturing;

// Parses one JSON line and returns unitPriceText as a string. nlohmann throws if the member is
// missing or is not a string.
std::string unitPriceOf(const std::string& jsonLine) {
    return nlohmann::json::parse(jsonLine)["unitPriceText"];
}

// name labels the case and header is both the column and the option name. cell is the text tried,
// and finding is the message that the row error, the warning and the strict refusal all share.
struct SuspectCellCase {
    const char* name;
    std::string header;
    std::string cell;
    std::string finding;
};

// Lets gtest label a failing case by its name.
void PrintTo(const SuspectCellCase& c, std::ostream* os) { *os << c.name; }

class SuspectCellTest : public testing::TestWithParam<SuspectCellCase> {};

// Between two good rows: an error with its line, the row skipped, the good rows written.
TEST_P(SuspectCellTest, IsARowErrorInABatch) {
    const SuspectCellCase& c = GetParam();
    // A style column needs listed styles in the good rows; every other column is given a plain
    // number.
    const bool style = c.header == "style";
    const std::string first = style ? "面粉袋" : "1000";
    const std::string third = style ? "围裙" : "3000";
    const BatchRun result =
        runBatchOn(c.header + ",note\n" + first + ",a\n\"" + c.cell + "\",b\n" + third + ",c\n");
    // Exit code 1 marks rows that were refused while the rest were quoted, unlike 2 for usage
    // errors.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "bagquote-cli: line 3: " + c.finding + "\n");
    const std::vector<std::string> lines = linesOf(result.out, "\r\n");
    ASSERT_EQ(lines.size(), 3u);
    // The line column keeps each row's input line, 2 and 4, so the gap shows where the refused row
    // was.
    EXPECT_TRUE(lines[1].starts_with(first + ",a,2,")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with(third + ",c,4,")) << lines[2];
}

// --as-typed quotes the row as the window would and warns.
TEST_P(SuspectCellTest, IsAWarningWhenQuotingAsTyped) {
    const SuspectCellCase& c = GetParam();
    const BatchRun result = runBatchOn(c.header + "\n\"" + c.cell + "\"\n", {"--as-typed"});
    EXPECT_EQ(result.exitCode, 0);
    // The warning carries the line too, and the row is still written.
    EXPECT_EQ(result.err, "bagquote-cli: line 2: warning: " + c.finding + "\n");
    EXPECT_EQ(linesOf(result.out, "\r\n").size(), 2u);
}

// A single quote is the window's quote, with the finding as a warning; --strict refuses it.
TEST_P(SuspectCellTest, IsAWarningForASingleQuoteAndAnErrorWhenStrict) {
    const SuspectCellCase& c = GetParam();
    // The --name=value form can carry an empty cell as an empty value.
    const std::string option = "--" + c.header + "=" + c.cell;
    // A style of the list, unless the style is what is being tried.
    const std::string style = c.header == "style" ? option : "--style=面粉袋";
    const CliRun quote = runCliCapturing({option, style});
    EXPECT_EQ(quote.exitCode, 0);
    // The report's price line is printed, so the quote went ahead despite the warning.
    EXPECT_NE(quote.out.find("单  价  为"), std::string::npos);
    EXPECT_EQ(quote.err, "bagquote-cli: warning: " + c.finding + "\n");
    const CliRun strict = runCliCapturing({option, style, "--strict"});
    // --strict turns the warning into a refusal with exit code 1 and no report.
    EXPECT_EQ(strict.exitCode, 1);
    EXPECT_EQ(strict.out, "");
    EXPECT_EQ(strict.err, "bagquote-cli: " + c.finding + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cells, SuspectCellTest,
    testing::Values(
        SuspectCellCase{"unit", "quantity", "2000个",
                        "quantity \"2000个\" is not a number: the window reads 2000"},
        SuspectCellCase{"two points", "width", "1.2.3",
                        "width \"1.2.3\" is not a number: the window reads 1.2"},
        SuspectCellCase{"currency", "cloth-price", "¥12",
                        "cloth-price \"¥12\" is not a number: the window reads 0"},
        SuspectCellCase{"badly grouped", "quantity", "3,00",
                        "quantity \"3,00\" is not a number: the window reads 3"},
        SuspectCellCase{"empty", "width", "", "width \"\" is not a number: the window reads 0"},
        SuspectCellCase{"zero quantity", "quantity", "0",
                        "the unit price is not a number: -1.#IND"},
        SuspectCellCase{"blank style", "style", "面粉袋 ",
                        "unknown style \"面粉袋 \" (nearest: \"面粉袋\"; see --list-styles)"},
        SuspectCellCase{"full-width bracket", "style", "平口袋（打孔无手提无侧面）",
                        "unknown style \"平口袋（打孔无手提无侧面）\" (nearest: "
                        "\"平口袋(打孔无手提无侧面）\"; see --list-styles)"},
        SuspectCellCase{"no style at all", "style", "foo",
                        "unknown style \"foo\" (nearest: \"面粉袋\"; see --list-styles)"}));

// A correctly grouped number is read as the number it shows; as typed, the window reads its
// first group.
TEST(GroupedNumberTest, IsTheNumberItShowsUnlessQuotedAsTyped) {
    // A quoted cell with commas between groups of three digits is read as the number it shows:
    // "3,000" as 3000 and "1,234.5" as 1234.5. It prices the same as the plain row below it.
    const BatchRun grouped =
        runBatchOn("quantity,width\n\"3,000\",\"1,234.5\"\n3000,1234.5\n", {"--json"});
    EXPECT_EQ(grouped.exitCode, 0) << grouped.err;
    const std::vector<std::string> lines = linesOf(grouped.out, "\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(unitPriceOf(lines[0]), unitPriceOf(lines[1]));
    // The quantity is written back without its commas.
    EXPECT_EQ(nlohmann::json::parse(lines[0])["fields"]["quantity"], "3000");

    const BatchRun typed = runBatchOn("quantity\n\"3,000\"\n", {"--json", "--as-typed"});
    EXPECT_EQ(typed.err,
              "bagquote-cli: line 2: warning: quantity \"3,000\" has digit-group commas: the "
              "window reads 3\n");
    // As typed, the cell is kept as text but priced at 3, which is what the window reads.
    EXPECT_EQ(nlohmann::json::parse(typed.out)["fields"]["quantity"], "3,000");
    EXPECT_EQ(unitPriceOf(typed.out),
              unitPriceOf(runCliCapturing({"--quantity", "3", "--json"}).out));
    // A single quote reads a grouped number as typed even without --as-typed, so 1,234,567.5 reads
    // as 1.
    EXPECT_EQ(runCliCapturing({"--quantity", "1,234,567.5"}).err,
              "bagquote-cli: warning: quantity \"1,234,567.5\" has digit-group commas: the "
              "window reads 1\n");
}

TEST(StyleListTest, ListsTheSevenStyles) {
    const CliRun result = runCliCapturing({"--list-styles"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out,
              "普通带手提带侧面\n普通带手提不带侧面\n普通打孔带侧面\n平口袋(打孔无手提无侧面）\n"
              "折叠式钱包袋\n面粉袋\n围裙\n");
    // The help lists the same styles.
    EXPECT_NE(runCliCapturing({"--help"}).out.find("折叠式钱包袋"), std::string::npos);
}

// "面粉袋" and "围裙" in GBK; the second happens to be valid UTF-8 as well.
constexpr const char* kFlourGbk = "\xc3\xe6\xb7\xdb\xb4\xfc";
constexpr const char* kApronGbk = "\xce\xa7\xc8\xb9";

TEST(EncodingTest, ReadsAFileThatIsNotUtf8AsGbkAndSaysSo) {
    // The first data row is valid UTF-8 but the second is not, so the whole file is read as GBK.
    const std::string csv =
        std::string("style\r\n") + kApronGbk + "\r\n" + kFlourGbk + "\r\n" + kApronGbk + "\r\n";
    const BatchRun guessed = runBatchOn(csv);
    EXPECT_EQ(guessed.exitCode, 0);
    EXPECT_EQ(guessed.err, "bagquote-cli: the batch file is not UTF-8: reading it as GBK\n");
    const BatchRun forced = runBatchOn(csv, {"--encoding", "GBK"});
    EXPECT_EQ(forced.err, "");
    // Guessing the encoding and naming it give the same output.
    EXPECT_EQ(guessed.out, forced.out);
    // The output keeps the style's input bytes: four bytes, then the comma.
    EXPECT_EQ(linesOf(forced.out, "\r\n")[1].substr(0, 5), std::string(kApronGbk) + ",");
}

TEST(EncodingTest, AGbkStyleThatReadsAsUtf8IsNotPricedSilently) {
    // A file holding only these bytes is valid UTF-8, so it is read as UTF-8 and the style is
    // unknown.
    const BatchRun result = runBatchOn(std::string("style\n") + kApronGbk + "\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("unknown style"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("as GBK the style reads \"围裙\": give --encoding gbk"),
              std::string::npos)
        << result.err;
}

TEST(EncodingTest, ALaterByteThatContradictsTheGuessIsARowErrorWithAHint) {
    std::string csv = "style,quantity\n";
    while (csv.size() < 200'000) csv += "面粉袋,1000\n";
    csv += std::string(kFlourGbk) + ",1000\n";
    const BatchRun result = runBatchOn(csv);
    EXPECT_EQ(result.exitCode, 1);
    // The late GBK bytes are refused as a row error rather than changing how the file is read.
    EXPECT_NE(result.err.find("is not valid UTF-8"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("--encoding gbk"), std::string::npos) << result.err;
}

TEST(EncodingTest, TakesTheNamesOfEachEncodingInAnyCase) {
    // Names are matched in any case, and CP936 and gb2312 are taken as well as gbk.
    for (const std::string_view name : {"utf8", "UTF-8", "auto", "gbk", "CP936", "gb2312"}) {
        EXPECT_EQ(runBatchOn("quantity\n1000\n", {"--encoding", name}).exitCode, 0) << name;
    }
    const CliRun bad = runCliCapturing({"--batch", "-", "--encoding", "latin1"});
    // An encoding outside these names is a usage error.
    EXPECT_EQ(bad.exitCode, 2);
}

TEST(HeaderTest, TakesTheWindowsCaptionsAndAnyCaseAndBlanks) {
    const BatchRun chinese = runBatchOn(
        "数量,宽,高,侧面,克重,布价,正反面颜色,侧面颜色,样式,布料,发票\n"
        "800,45,35,10,90,13.5,2,1,面粉袋,覆膜,是\n",
        {"--json"});
    const BatchRun english = runBatchOn(
        " Quantity ,WIDTH,height,Side,gsm,Cloth-Price,colors-fb,colors-side,style,fabric,invoice\n"
        "800,45,35,10,90,13.5,2,1,面粉袋,laminated,yes\n",
        {"--json"});
    ASSERT_EQ(chinese.exitCode, 0) << chinese.err;
    ASSERT_EQ(english.exitCode, 0) << english.err;
    nlohmann::json a = nlohmann::json::parse(chinese.out);
    nlohmann::json b = nlohmann::json::parse(english.out);
    // The input member holds the cells as given, which differ between the two files, so it is left
    // out of the comparison.
    a.erase("input");
    b.erase("input");
    EXPECT_EQ(a, b);
}

TEST(HeaderTest, CopiesOtherColumnsThroughInPlace) {
    const BatchRun result =
        runBatchOn("customer,quantity,notes\r\n王先生,1000,\"urgent, red\"\r\n", {});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> lines = linesOf(result.out, "\r\n");
    ASSERT_EQ(lines.size(), 2u);
    // The added columns come after the input's own columns, which keep their places and order.
    EXPECT_TRUE(lines[0].starts_with("customer,quantity,notes,line,unitPriceText,")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(",after_style,fabric,invoice,orderTotal")) << lines[0];
    // The quoted cell with a comma is quoted again in the output. With the defaults, quantity 1000
    // prices at 1.07 and totals 1070.00.
    EXPECT_TRUE(lines[1].starts_with("王先生,1000,\"urgent, red\",2,1.07,")) << lines[1];
    EXPECT_TRUE(lines[1].ends_with(",plain,no,1070.00")) << lines[1];
}

TEST(HeaderTest, RefusesAColumnOneEditFromAKnownName) {
    for (const auto& [name, known] : std::vector<std::pair<std::string, std::string>>{
             {"quantiy", "quantity"}, {"cloth_price", "cloth-price"}, {"发票s", "发票"}}) {
        const BatchRun result = runBatchOn(name + "\n1\n");
        // Each name is one edit from a known name: a dropped letter, an underscore for a hyphen,
        // or an added character. The whole file is refused with exit code 2, not just a row.
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.err,
                  "bagquote-cli: unknown column \"" + name + "\" (did you mean " + known + "?)\n");
    }
}

TEST(BatchJsonTest, CarriesTheLineTheChoicesTheOrderTotalAndTheInput) {
    const BatchRun result =
        runBatchOn("customer,quantity,invoice,fabric\n王先生,1000,TRUE,LAMINATED\n", {"--json"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const nlohmann::json row = nlohmann::json::parse(result.out);
    EXPECT_EQ(row["line"], 2);
    // Choice cells are written in lower case, whatever their spelling in the input.
    EXPECT_EQ(row["fabric"], "laminated");
    EXPECT_EQ(row["invoice"], true);
    // The input member keeps the file's extra columns too, such as customer.
    EXPECT_EQ(row["input"]["customer"], "王先生");
    EXPECT_EQ(row["unitPriceText"], "2.32");
    EXPECT_EQ(row["orderTotal"], "2320.00");  // 2.32 × 1000
}

TEST(ChoiceCellTest, TakesTheSpellingsOfSpreadsheets) {
    const BatchRun result = runBatchOn(
        "invoice,fabric\nTRUE,Plain\nFalse,覆膜\nY,无\nn,NONE\n是,普通布料\n否,laminated\n",
        {"--json"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> lines = linesOf(result.out, "\n");
    // Each row's expected invoice and fabric: TRUE, Y and 是 mean yes; 覆膜 and laminated mean
    // laminated; 无 and NONE mean none; 普通布料 and Plain mean plain.
    const std::vector<std::pair<bool, std::string>> expected{{true, "plain"}, {false, "laminated"},
                                                             {true, "none"},  {false, "none"},
                                                             {true, "plain"}, {false, "laminated"}};
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const nlohmann::json row = nlohmann::json::parse(lines[i]);
        EXPECT_EQ(row["invoice"], expected[i].first) << i;
        EXPECT_EQ(row["fabric"], expected[i].second) << i;
    }
    EXPECT_EQ(runBatchOn("invoice\nmaybe\n").err,
              "bagquote-cli: line 2: invalid invoice \"maybe\" (use yes, no, true, false, y, n, 1, "
              "0, 是 or 否)\n");
}

TEST(ByteOrderMarkTest, FollowsTheInputUnlessTold) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    // Without --bom, the output starts with a byte order mark only when the input did.
    EXPECT_TRUE(runBatchOn(std::string(kMark) + "quantity\n1000\n").out.starts_with(kMark));
    EXPECT_FALSE(runBatchOn("quantity\n1000\n").out.starts_with(kMark));
    // --bom yes adds the mark where the input had none, and --bom no drops it where the input had
    // one.
    EXPECT_TRUE(runBatchOn("quantity\n1000\n", {"--bom", "yes"}).out.starts_with(kMark));
    EXPECT_FALSE(runBatchOn(std::string(kMark) + "quantity\n1000\n", {"--bom", "no"})
                     .out.starts_with(kMark));
}

TEST(BreaksTest, TakesFullWidthDigitsAndCommas) {
    // Full-width digits, a full-width comma and an ideographic space read the same as 1000,2000.
    const CliRun wide = runCliCapturing({"--breaks", "１０００，　２０００", "--json"});
    const CliRun narrow = runCliCapturing({"--breaks", "1000,2000", "--json"});
    EXPECT_EQ(wide.exitCode, 0) << wide.err;
    EXPECT_EQ(wide.out, narrow.out);
}

TEST(BreaksTest, WarnAboutTheFormOrRefuseItWhenStrict) {
    const CliRun warned = runCliCapturing({"--width", "30cm", "--breaks", "1000"});
    EXPECT_EQ(warned.exitCode, 0);
    // The form's warning is given once for the run.
    EXPECT_EQ(warned.err,
              "bagquote-cli: warning: width \"30cm\" is not a number: the window reads 30\n");
    const CliRun strict = runCliCapturing({"--width", "30cm", "--breaks", "1000", "--strict"});
    EXPECT_EQ(strict.exitCode, 1);
    EXPECT_EQ(strict.out, "");
}

TEST(UsageTest, AnErrorIsOneLineAndPointsToTheHelp) {
    const CliRun result = runCliCapturing({"--colour", "3"});
    EXPECT_EQ(result.exitCode, 2);
    // An unknown option is named and followed by the help hint, with exit code 2.
    EXPECT_EQ(result.err, "bagquote-cli: unknown option: --colour\nTry 'bagquote-cli --help'.\n");
    const std::string help = runCliCapturing({"--help"}).out;
    for (const char* documented : {"--as-typed", "--strict", "--bom", "--breaks-file",
                                   "--list-styles", "auto", "0 ", "1 ", "2 "}) {
        EXPECT_NE(help.find(documented), std::string::npos) << documented;
    }
}

TEST(UsageTest, OneFieldIsOneField) {
    const BatchRun result = runBatchOn("quantity,width\n1000\n");
    // A short row is refused with both field counts, in the singular for one field.
    EXPECT_EQ(result.err, "bagquote-cli: line 2: 1 field where the header has 2\n");
}

}  // namespace
}  // namespace bagquote
