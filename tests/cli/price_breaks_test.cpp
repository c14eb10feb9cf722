// Price breaks: one quote per quantity, and order totals that agree with the prices shown.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace bagquote {
namespace {

using testing_support::CliRun;

// Every test here goes through this helper, so the stdout, stderr and exit code it checks all come
// from runCliCapturing with the arguments unchanged.
CliRun run(const std::vector<std::string_view>& arguments) {
    return testing_support::runCliCapturing(arguments);
}

TEST(PriceBreakTest, PrintsAnAlignedTableWithChineseHeadings) {
    const CliRun result = run({"--colors-fb", "2", "--breaks", "1000, 5000,10000,123456789"});
    EXPECT_EQ(result.exitCode, 0);
    // Column widths count each Chinese character as two columns: "     数量" is five spaces plus two
    // wide characters, nine columns in all, which is the width of 123456789. The space after the
    // first comma in the list is accepted. Each total is the two-decimal unit price shown times
    // the quantity, so 123456789 × 0.97 gives 119753085.33.
    EXPECT_EQ(result.out,
              "     数量  单价(元/个)      合计(元)\n"
              "     1000         1.20       1200.00\n"
              "     5000         1.03       5150.00\n"
              "    10000         0.98       9800.00\n"
              "123456789         0.97  119753085.33\n");
}

TEST(PriceBreakTest, QuotesEachQuantityOnAFreshForm) {
    // The flour bag writes its side width and colours back; the next quantity must not see that.
    const CliRun result = run({"--style", "面粉袋", "--fabric", "laminated", "--side", "12",
                               "--breaks", "6000,6000", "--json"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const nlohmann::json quotes = nlohmann::json::parse(result.out);
    ASSERT_EQ(quotes.size(), 2u);
    // Duplicate quantities are not merged: 6000 given twice yields two quotes, and their equality
    // shows that the second started from the same form as the first.
    EXPECT_EQ(quotes[0], quotes[1]);
    EXPECT_EQ(quotes[0]["fields"]["quantity"], "6000");
    EXPECT_EQ(quotes[0]["figures"]["sideCutWidth"], 12);
    EXPECT_EQ(quotes[0]["unitPriceText"], "1.36");
    EXPECT_EQ(quotes[0]["orderTotal"], "8160.00");  // 1.36 × 6000
}

TEST(PriceBreakTest, JsonMatchesTheSingleQuoteAtEachQuantity) {
    const CliRun breaks = run({"--invoice", "--breaks", "800,20000", "--json"});
    const nlohmann::json quotes = nlohmann::json::parse(breaks.out);
    for (const char* quantity : {"800", "20000"}) {
        nlohmann::json single =
            nlohmann::json::parse(run({"--invoice", "--quantity", quantity, "--json"}).out);
        // Quotes come out in the order of the --breaks list, so 800 is element 0 and 20000 is
        // element 1.
        nlohmann::json fromBreaks = quotes[quantity == std::string("800") ? 0 : 1];
        // A single quote's JSON has no orderTotal member, so it is removed before the whole
        // objects are compared.
        fromBreaks.erase("orderTotal");
        EXPECT_EQ(fromBreaks, single) << quantity;
    }
}

struct BreakErrorCase {
    std::vector<std::string_view> arguments;
    const char* message;
};

// Lets gtest label a failing parameter by its expected message instead of printing the struct's
// bytes.
void PrintTo(const BreakErrorCase& c, std::ostream* os) { *os << c.message; }

class PriceBreakUsageTest : public testing::TestWithParam<BreakErrorCase> {};

TEST_P(PriceBreakUsageTest, RefusesWithExitCodeTwo) {
    const CliRun result = run(GetParam().arguments);
    EXPECT_EQ(result.exitCode, 2);
    // Only the first line of stderr is compared, because the message may be followed by more
    // lines. With no newline, find returns npos and substr keeps the whole text.
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')),
              std::string("bagquote-cli: ") + GetParam().message);
}

// This is the tail of the message after the offending text. The opening quote belongs to each
// expected prefix.
constexpr const char* kBadQuantity =
    "\" (use whole numbers from 1 to 1000000000, separated by commas)";

INSTANTIATE_TEST_SUITE_P(
    Arguments, PriceBreakUsageTest,
    testing::Values(BreakErrorCase{{"--breaks", "1000", "--quantity", "5"},
                                   "--breaks sets the quantity; leave out --quantity"},
                    BreakErrorCase{{"--breaks", "1000", "--batch", "-"},
                                   "--breaks and --batch cannot be combined"},
                    BreakErrorCase{{"--encoding", "gbk"}, "--encoding applies to --batch only"}));

TEST(PriceBreakUsageTest, NamesTheQuantityItCannotUse) {
    // Each pair is the list given and the entry that the error names. Only the first bad entry is
    // named: "5,x" names x. An empty entry, whether from ",," or an empty list, is named as "".
    // 10000000000 is refused because it is above 1000000000.
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"0", "0"},
        {"1.5", "1.5"},
        {"-3", "-3"},
        {"abc", "abc"},
        {"10000000000", "10000000000"},
        {"1e3", "1e3"},
        {"1000,,2000", ""},
        {"", ""},
        {"5,x", "x"}};
    for (const auto& [list, bad] : cases) {
        const CliRun result = run({"--breaks", list});
        EXPECT_EQ(result.exitCode, 2) << bad;
        EXPECT_EQ(
            result.err.substr(0, result.err.find('\n')),
            "bagquote-cli: invalid quantity in --breaks: \"" + std::string(bad) + kBadQuantity);
    }
}

}  // namespace
}  // namespace bagquote
