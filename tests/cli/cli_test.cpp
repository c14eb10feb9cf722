// The command line's contract: options, output in both forms, and exit codes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "engine/form/memory_form.h"
#include "engine/prices/built_in_price_book.h"
#include "engine/quote/quote_run.h"

namespace bagquote {
namespace {

using testing_support::CliRun;

// Runs the command line with these arguments and captures its exit code and both streams, so each
// test can check all three.
CliRun run(const std::vector<std::string_view>& arguments) {
    return testing_support::runCliCapturing(arguments);
}

// Appends --json and parses standard output as one JSON document, reporting the error stream if
// the exit code is not 0. The list is taken by value, so the appended option never reaches the
// caller's list.
nlohmann::json runJson(std::vector<std::string_view> arguments) {
    arguments.push_back("--json");
    const CliRun result = run(arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return nlohmann::json::parse(result.out);
}

// With no arguments the default form is quoted. The output is the title, an empty line, the unit
// price of 0.96 and two more empty lines, and it ends with the edging line.
TEST(CliTest, PrintsTitleEmptyLineAndReportWithLineFeeds) {
    const CliRun result = run({});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.err.empty());
    EXPECT_TRUE(result.out.starts_with(
        "系统为您计算的单价为：\n\n                     单  价  为：0.96 元/个\n\n\n"))
        << result.out;
    EXPECT_TRUE(result.out.ends_with("     包边：9.4 盘      [默认400米一盘]\n"));
    // Every line ends in a bare line feed, with no carriage return anywhere, although the JSON
    // report keeps its carriage returns (checked below).
    EXPECT_EQ(result.out.find('\r'), std::string::npos);
}

// The JSON figures are checked against computeQuote on an in-memory form whose only change from
// the defaults is the invoice box, which is what --invoice sets.
TEST(CliTest, JsonHoldsTheExactQuote) {
    const PriceBook book = builtInPriceBook();
    const nlohmann::json quote = runJson({"--invoice"});
    MemoryForm form;
    form.setChecked(Choice::invoice, true);
    const QuoteFigures expected = computeQuote(form, book);
    EXPECT_EQ(quote["title"], "系统为您计算的单价为：");
    EXPECT_EQ(quote["unitPriceText"], "1.03");
    // The count matches kFigureTable, so the JSON carries no figure beyond the table.
    EXPECT_EQ(quote["figures"].size(), kFigureTable.size());
    // This is exact equality, so each double must come back unchanged from its JSON text, not
    // merely round to the same price.
    for (const FigureEntry& entry : kFigureTable) {
        EXPECT_EQ(quote["figures"][std::string(entry.name)].get<double>(), expected.*entry.member)
            << entry.name;
    }
    const std::string report = quote["report"];
    // The report field keeps carriage return and line feed pairs, unlike the plain text output.
    EXPECT_NE(report.find("元/个\r\n\r\n\r\n您刚输入"), std::string::npos);
    // Fields not set on the command line keep their defaults, such as a quantity of 2000.
    EXPECT_EQ(quote["fields"]["quantity"], "2000");
    EXPECT_EQ(quote["fields"]["style"], "普通带手提带侧面");
}

// A quantity of 0 makes figures that are not finite. JSON has no such numbers, so they are written
// as the strings NaN, Infinity and -Infinity.
TEST(CliTest, JsonWritesNonFiniteFiguresAsStrings) {
    const nlohmann::json quote = runJson({"--quantity", "0"});
    EXPECT_EQ(quote["figures"]["unitPrice"], "NaN");
    EXPECT_EQ(quote["figures"]["smallRunChargeB"], "Infinity");
    EXPECT_EQ(quote["unitPriceText"], "-1.#IND");
    // "-0" gives a negative infinity, so the sign of the zero carries through to the charge.
    const nlohmann::json negative = runJson({"--quantity=-0"});
    EXPECT_EQ(negative["figures"]["smallRunChargeB"], "-Infinity");
}

// Fields are read back after the quote runs, so they show what the run changed. With this style,
// laminated fabric and 2 front and back colours, side becomes 0, the colours become 4 and the
// cloth price becomes 11.1.
TEST(CliTest, JsonShowsTheFieldsAfterTheRun) {
    const nlohmann::json quote =
        runJson({"--style", "面粉袋", "--fabric", "laminated", "--colors-fb", "2"});
    EXPECT_EQ(quote["fields"]["side"], "0");
    EXPECT_EQ(quote["fields"]["printColorsFB"], "4");
    EXPECT_EQ(quote["fields"]["clothPrice"], "11.1");
    EXPECT_EQ(quote["fields"]["style"], "面粉袋");
}

// One value-option case: the arguments, the JSON field they fill, and the exact text expected
// there.
struct OptionCase {
    std::vector<std::string_view> arguments;
    const char* field;
    const char* text;
};

// Lets gtest show a failing case by its arguments; the brackets make empty and blank values
// visible.
void PrintTo(const OptionCase& c, std::ostream* os) {
    for (const auto a : c.arguments) *os << '[' << a << "] ";
}

class CliOptionTest : public testing::TestWithParam<OptionCase> {};

// Values are taken verbatim: empty, signed, with blanks or full-width digits.
TEST_P(CliOptionTest, TakesTheValueVerbatim) {
    const nlohmann::json quote = runJson(GetParam().arguments);
    EXPECT_EQ(quote["fields"][GetParam().field], GetParam().text);
}

// A value may follow as its own argument or after '=', and "--side=" gives empty text.
// "--cloth-price --json" takes "--json" as the value, not as an option. A repeated option keeps
// its last value, here 4, and a value holding '=' stays whole.
INSTANTIATE_TEST_SUITE_P(
    Values, CliOptionTest,
    testing::Values(OptionCase{{"--quantity", "-5"}, "quantity", "-5"},
                    OptionCase{{"--side", ""}, "side", ""}, OptionCase{{"--side="}, "side", ""},
                    OptionCase{{"--width=45"}, "width", "45"},
                    OptionCase{{"--height", " 12 cm"}, "height", " 12 cm"},
                    OptionCase{{"--gsm", "１２０"}, "gsm", "１２０"},
                    OptionCase{{"--cloth-price", "--json"}, "clothPrice", "--json"},
                    OptionCase{{"--colors-fb", "3", "--colors-fb", "4"}, "printColorsFB", "4"},
                    OptionCase{{"--colors-side", "a=b"}, "printColorsSide", "a=b"},
                    OptionCase{{"--style", "  "}, "style", "  "}));

TEST(CliTest, ChoosesTheFabric) {
    const auto price = [](std::string_view fabric) {
        return runJson({"--fabric", fabric})["figures"]["unitPrice"].get<double>();
    };
    EXPECT_EQ(price("none"), price("plain"));
    EXPECT_NE(price("laminated"), price("plain"));
    // Worked case: 10000 laminated bags with 5 front and back colours quote 1.46 a bag.
    EXPECT_EQ(runJson({"--fabric", "laminated", "--quantity", "10000", "--colors-fb",
                       "5"})["unitPriceText"],
              "1.46");
}

struct UsageErrorCase {
    std::vector<std::string_view> arguments;
    const char* message;
};

void PrintTo(const UsageErrorCase& c, std::ostream* os) {
    for (const auto a : c.arguments) *os << '[' << a << "] ";
}

class CliUsageErrorTest : public testing::TestWithParam<UsageErrorCase> {};

// A usage error leaves standard output empty and exits 2. The error stream holds exactly two
// lines: the message after the program's name, then the hint to try --help.
TEST_P(CliUsageErrorTest, ExplainsAndExitsWithTwo) {
    const CliRun result = run(GetParam().arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.out.empty());
    // With no line feed, find gives npos and substr keeps the whole stream, so the check after
    // this fails without throwing.
    const std::string firstLine = result.err.substr(0, result.err.find('\n'));
    EXPECT_EQ(firstLine, std::string("bagquote-cli: ") + GetParam().message);
    EXPECT_EQ(result.err.substr(firstLine.size()), "\nTry 'bagquote-cli --help'.\n");
}

// Refused cases: an unknown long option; an option with no value at the end, even after a valid
// option; a fabric outside the six accepted names, including an empty one; a value given to the
// flag --invoice; a bare positional argument; and a short option other than -h.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliUsageErrorTest,
    testing::Values(UsageErrorCase{{"--colour", "3"}, "unknown option: --colour"},
                    UsageErrorCase{{"--quantity"}, "option --quantity needs a value"},
                    UsageErrorCase{{"--json", "--style"}, "option --style needs a value"},
                    UsageErrorCase{{"--fabric", "silk"},
                                   "invalid fabric \"silk\" (use plain, laminated, none, 普通布料, "
                                   "覆膜 or 无)"},
                    UsageErrorCase{
                        {"--fabric="},
                        "invalid fabric \"\" (use plain, laminated, none, 普通布料, 覆膜 "
                        "or 无)"},
                    UsageErrorCase{{"--invoice=yes"}, "option --invoice takes no value"},
                    UsageErrorCase{{"2000"}, "unexpected argument: 2000"},
                    UsageErrorCase{{"-q"}, "unknown option: -q"}));

// Both spellings of help win over earlier options. They print the usage on standard output, leave
// the error stream empty and exit 0.
TEST(CliTest, HelpPrintsTheUsageAndExitsWithZero) {
    for (const std::string_view help : {"--help", "-h"}) {
        const CliRun result = run({"--quantity", "5", help});
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_TRUE(result.out.starts_with("Usage: bagquote-cli"));
        EXPECT_NE(result.out.find("--cloth-price T"), std::string::npos);
        EXPECT_TRUE(result.err.empty());
    }
}

// --version prints one line starting with the program's name. It takes no value, so "--version=1"
// is a usage error with exit code 2.
TEST(CliTest, VersionPrintsTheProjectVersion) {
    const CliRun result = run({"--version"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.out.starts_with("bagquote-cli ")) << result.out;
    EXPECT_TRUE(result.out.ends_with("\n"));
    EXPECT_EQ(run({"--version=1"}).exitCode, 2);
}

}  // namespace
}  // namespace bagquote
