// --compare-prices: what a new book does to the sample orders, or to a batch file's orders.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "engine/form/bag_styles.h"
#include "engine/prices/built_in_price_book.h"
#include "report/sample_orders.h"

namespace bagquote {
namespace {

using nlohmann::json;
using testing_support::CliRun;
using testing_support::runCliCapturing;

// The fixture gives each process its own folder under the temporary folder, named by process id,
// so parallel test processes never share files. It also writes the built-in book out as a file, to
// serve as either OLD or NEW.
class ComparePricesTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("bagquote-compare-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        builtIn_ = write("built-in.json", std::string(builtInPriceBookText()));
    }
    // Removes the folder and every file the test wrote.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Writes in binary mode, so line ends reach the file byte for byte, and returns the path for
    // use on the command line.
    std::string write(const std::string& name, const std::string& text) const {
        const std::string path = (folder_ / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // The built-in book with one piece of its text replaced, as a file.
    std::string bookWith(const std::string& piece, const std::string& replacement) const {
        // The piece must occur exactly once, so the replacement changes only the one rate
        // intended; a missing or repeated piece fails the test.
        std::string text(builtInPriceBookText());
        const std::size_t at = text.find(piece);
        EXPECT_NE(at, std::string::npos) << piece;
        EXPECT_EQ(text.find(piece, at + 1), std::string::npos) << piece << " is there twice";
        text.replace(at, piece.size(), replacement);
        // Every call writes the same file name, so a test holds one changed book at a time.
        return write("changed.json", text);
    }

    // Checks for exit code 0, showing the error stream on failure, then parses standard output as
    // JSON.
    static json jsonOf(const CliRun& run) {
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return json::parse(run.out);
    }

    std::filesystem::path folder_;
    std::string builtIn_;
};

// The built-in book compared with itself over the standard sample orders. Every order is counted
// and none changes, there are no largest changes and no warnings, and each style's lowest, median
// and highest change is zero.
TEST_F(ComparePricesTest, ABookAgainstItselfChangesNothing) {
    const json comparison =
        jsonOf(runCliCapturing({"--compare-prices", builtIn_, builtIn_, "--json"}));
    EXPECT_EQ(comparison["orders"], standardSampleOrders().size());
    EXPECT_EQ(comparison["changed"], 0);
    EXPECT_TRUE(comparison["largest"].empty());
    EXPECT_TRUE(comparison["warnings"].empty());
    // One entry per bag style, in list order. This is asserted before the loop, so too few entries
    // cannot let the loop pass unchecked.
    ASSERT_EQ(comparison["styles"].size(), kBagStylesInListOrder.size());
    for (const json& style : comparison["styles"]) {
        for (const char* spread : {"lowest", "median", "highest"}) {
            EXPECT_EQ(style[spread]["change"], 0) << style;
            EXPECT_EQ(style[spread]["changePercent"], 0) << style;
        }
    }
    // In text form the summary line sits at offset 0, and the largest-changes section is left out
    // when nothing changed.
    const CliRun text = runCliCapturing({"--compare-prices", builtIn_, builtIn_});
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_EQ(text.out.find(std::to_string(standardSampleOrders().size()) +
                            " orders compared, 0 with a new unit price.\n"),
              0U)
        << text.out;
    EXPECT_EQ(text.out.find("The largest changes"), std::string::npos);
}

// A rate to raise in the book, and a predicate that tells which sample orders the raise must
// change.
struct OneRate {
    const char* name;
    const char* piece;
    const char* replacement;
    // Whether the rate reaches a sample order, told by its form as JSON.
    std::function<bool(const json& form)> reaches;
};

void PrintTo(const OneRate& rate, std::ostream* out) { *out << rate.name; }

// Joins the fixture's files with a parameter, so each rate runs against its own temporary folder
// and built-in copy.
class OneRateTest : public ComparePricesTest, public testing::WithParamInterface<OneRate> {};

// Counts the sample orders the rate reaches, using the same three form fields the comparison
// reports. It then expects exactly that many changed orders and that many entries in the largest
// list.
TEST_P(OneRateTest, ChangesExactlyTheOrdersItReaches) {
    const OneRate& rate = GetParam();
    const std::string changed = bookWith(rate.piece, rate.replacement);
    const json comparison =
        jsonOf(runCliCapturing({"--compare-prices", builtIn_, changed, "--json"}));
    std::size_t reached = 0;
    for (const SampleOrder& order : standardSampleOrders()) {
        // Any order not checked as laminated is named plain, matching the two fabric values the
        // predicates test.
        const json form{{"style", order.form.styleText()},
                        {"fabric", order.form.isChecked(Choice::laminated) ? "laminated" : "plain"},
                        {"quantity", order.form.text(TextField::quantity)}};
        if (rate.reaches(form)) ++reached;
    }
    // Guards against a predicate that reaches no order, which would let the equality checks below
    // pass with nothing tested.
    ASSERT_GT(reached, 0U);
    EXPECT_EQ(comparison["changed"], reached);
    ASSERT_EQ(comparison["largest"].size(), reached);
    // Starts above any possible change, so the first entry passes the ordering check.
    double previous = 1e9;
    for (const json& order : comparison["largest"]) {
        EXPECT_TRUE(rate.reaches(order["form"])) << order["form"];
        const double change = order["change"];
        // Each replacement raises a rate, so every reached order must cost more.
        EXPECT_GT(change, 0) << order;
        // Entries come with the largest change first; equal changes may follow one another.
        EXPECT_LE(change, previous) << "largest first";
        previous = change;
        // The change equals the new unit price less the old one, within 1e-9 to allow for double
        // rounding.
        EXPECT_NEAR(order["newUnitPrice"].get<double>() - order["oldUnitPrice"].get<double>(),
                    change, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ComparePricesTest, OneRateTest,
    testing::Values(
        // The flat bag's own charge: plain flat bags only, since laminated fabric sets it to 0.
        OneRate{"flat style charge",
                "\"flatStyleCharge\": 0.12,\n    \"largeRun\": {\n      "
                "\"sidePrintRate\": 0.3",
                "\"flatStyleCharge\": 0.22,\n    \"largeRun\": {\n      \"sidePrintRate\": 0.3",
                [](const json& form) {
                    return form["style"] == kStyleFlat && form["fabric"] == "plain";
                }},
        // The tier of 3000 to 4000 bags: plain bags of 3000 that print by the tiers, which flat
        // and flour bags do not.
        OneRate{"a print tier rate", "\"rate\": 0.095", "\"rate\": 0.195",
                [](const json& form) {
                    return form["quantity"] == "3000" && form["fabric"] == "plain" &&
                           form["style"] != kStyleFlat && form["style"] != kStyleFlour;
                }},
        // The lamination's charge: every laminated bag.
        OneRate{"lamination charge", "\"laminationCharge\": 0.5", "\"laminationCharge\": 0.6",
                [](const json& form) { return form["fabric"] == "laminated"; }}),
    [](const testing::TestParamInfo<OneRate>& param) {
        // Builds the test name from the rate's name with blanks turned into underscores, since
        // gtest accepts only letters, digits and underscores in parameter names.
        std::string name;
        for (const char c : std::string(param.param.name)) name += c == ' ' ? '_' : c;
        return name;
    });

// Raising the lamination charge: the text has the per-style section, lists only 10 of the changed
// orders among the largest changes, and names kStyleApron.
TEST_F(ComparePricesTest, TheTextShowsEachStyleAndTheLargestChanges) {
    const std::string changed = bookWith("\"laminationCharge\": 0.5", "\"laminationCharge\": 0.6");
    const CliRun run = runCliCapturing({"--compare-prices", builtIn_, changed});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Change by style, in yuan a bag and per cent:\n"), std::string::npos);
    EXPECT_NE(run.out.find("The largest changes (10 of 252), unit prices in yuan:\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(std::string(kStyleApron)), std::string::npos);
}

// A batch file takes the place of the sample orders. Row 3's quantity carries trailing text, so
// that row is named on the error stream and left out while the other rows are still compared, and
// the exit code is 1.
TEST_F(ComparePricesTest, ComparesTheOrdersOfABatchFileAndNamesTheRowsLeftOut) {
    const std::string orders = write("orders.csv",
                                     "customer,quantity,style\n"
                                     "Li,3000,普通带手提带侧面\n"
                                     "Wang,3000个,普通带手提带侧面\n"
                                     "Zhao,5000,面粉袋\n");
    const std::string changed = bookWith("\"rate\": 0.095", "\"rate\": 0.195");
    const CliRun run = runCliCapturing(
        {"--compare-prices", builtIn_, changed, "--batch", orders, "--json", "--width", "40"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("line 3: "), std::string::npos) << run.err;
    const json comparison = json::parse(run.out);
    // Two rows are compared. Li's plain bag of 3000 falls in the raised 3000 to 4000 tier; Zhao's
    // row of 5000 does not, so one order changes.
    EXPECT_EQ(comparison["orders"], 2);
    EXPECT_EQ(comparison["changed"], 1);
    const json& largest = comparison["largest"].at(0);
    EXPECT_EQ(largest["line"], 2);
    EXPECT_EQ(largest["form"]["width"], "40");  // the options' form, under the row's columns
    EXPECT_EQ(largest["form"]["quantity"], "3000");
}

// Each refusal exits 2, leaves standard output empty and puts its reason on the error stream. The
// cases are: one book only, an invalid NEW book, form options without --batch, --prices, --breaks,
// the saving options, and a batch file that does not exist.
TEST_F(ComparePricesTest, RefusesWhatItCannotCompare) {
    const std::string bad = write("bad.json", "{}");
    const std::string missing = (folder_ / "none.csv").string();
    struct Refusal {
        std::vector<std::string_view> arguments;
        const char* said;
    };
    for (const Refusal& refusal : std::vector<Refusal>{
             {{"--compare-prices", builtIn_}, "needs two books: OLD NEW"},
             {{"--compare-prices", builtIn_, bad}, "bad.json: version: is missing"},
             {{"--compare-prices", builtIn_, builtIn_, "--quantity", "5000"},
              "the form's options set the rows of --batch"},
             {{"--compare-prices", builtIn_, builtIn_, "--prices", builtIn_}, "leave out --prices"},
             {{"--compare-prices", builtIn_, builtIn_, "--breaks", "1000"}, "cannot be combined"},
             {{"--compare-prices", builtIn_, builtIn_, "--save"}, "saves nothing"},
             {{"--compare-prices", builtIn_, builtIn_, "--customer", "ACME"}, "saves nothing"},
             {{"--compare-prices", builtIn_, builtIn_, "--batch", missing}, "cannot open"},
         }) {
        const CliRun run = runCliCapturing(refusal.arguments);
        EXPECT_EQ(run.exitCode, 2) << refusal.said;
        EXPECT_NE(run.err.find(refusal.said), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << refusal.said;
    }
}

}  // namespace
}  // namespace bagquote
