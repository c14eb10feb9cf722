// The command line and price books: quoting with a book of the factory's, writing and checking
// books, and refusing a bad book before anything is written.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "engine/prices/built_in_price_book.h"

namespace bagquote {
namespace {

using testing_support::CliRun;
using testing_support::runCliCapturing;

// The fixture writes three files into a per-process temporary folder: a valid dearer book, a book
// with a negative charge, and a batch of two orders.
class PriceBookOptionTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("bagquote-cli-book-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        // The built-in book with chargeB raised by 0.10: the start quote costs 1.06 in place of
        // 0.96 a bag.
        dearer_ = write("dearer.json", builtInTextWith("\"chargeB\": 0.19", "\"chargeB\": 0.29"));
        // A negative chargeA makes the book invalid, as ChecksABook expects.
        bad_ = write("bad.json", builtInTextWith("\"chargeA\": 0.01", "\"chargeA\": -0.01"));
        // The header names the only column, so the batch quotes 2000 and 3000 bags.
        orders_ = write("orders.csv", "quantity\n2000\n3000\n");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    static std::string builtInTextWith(const std::string& piece, const std::string& replacement) {
        std::string text(builtInPriceBookText());
        text.replace(text.find(piece), piece.size(), replacement);
        return text;
    }

    std::string write(const std::string& name, const std::string& text) const {
        const std::string path = (folder_ / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    static std::string read(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder_;
    std::string dearer_;
    std::string bad_;
    std::string orders_;
};

// --print-prices writes the book in use. With no --prices, that is the built-in text byte for
// byte.
TEST_F(PriceBookOptionTest, PrintsTheBookInUseAsJsonThatReadsBack) {
    const CliRun builtIn = runCliCapturing({"--print-prices"});
    EXPECT_EQ(builtIn.exitCode, 0) << builtIn.err;
    EXPECT_EQ(builtIn.out, builtInPriceBookText());

    // A book written by hand (blanks, one line) is printed in the book's own form, and that
    // form prints again unchanged.
    const std::string compact = write("compact.json", nlohmann::json::parse(read(dearer_)).dump());
    // Printing the compact copy gives back the dearer file's own layout, so the printed form
    // follows the values and not how the file was laid out.
    const CliRun printed = runCliCapturing({"--prices", compact, "--print-prices"});
    EXPECT_EQ(printed.exitCode, 0) << printed.err;
    EXPECT_EQ(printed.out, read(dearer_));
    const std::string again = write("again.json", printed.out);
    // Printing is a fixed point: printing what was printed gives the same text.
    EXPECT_EQ(runCliCapturing({"--prices", again, "--print-prices"}).out, printed.out);

    const std::string output = (folder_ / "out.json").string();
    // With --output the same text goes to that file.
    EXPECT_EQ(runCliCapturing({"--print-prices", "--output", output}).exitCode, 0);
    EXPECT_EQ(read(output), builtInPriceBookText());
}

TEST_F(PriceBookOptionTest, ChecksABook) {
    const CliRun good = runCliCapturing({"--check-prices", dearer_});
    EXPECT_EQ(good.exitCode, 0);
    EXPECT_EQ(good.out, "version: 2013-V6.5版--8月08日更新\ndate: 2013-08-08\n");
    EXPECT_EQ(good.err, "");

    const CliRun bad = runCliCapturing({"--check-prices", bad_});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.out, "");
    // An invalid book exits 2 with the file's path and the dotted path of the bad field.
    EXPECT_EQ(bad.err, "bagquote-cli: " + bad_ + ": fixedCharges.chargeA: must not be negative\n");

    // --check-prices and --prices together are refused.
    const CliRun both = runCliCapturing({"--check-prices", dearer_, "--prices", dearer_});
    EXPECT_EQ(both.exitCode, 2);
}

TEST_F(PriceBookOptionTest, QuotesEveryWayWithTheBookGiven) {
    const CliRun single = runCliCapturing({"--prices", dearer_});
    EXPECT_EQ(single.exitCode, 0) << single.err;
    // Raising chargeB by 0.10 moves the default quote from 0.96 to 1.06 a bag.
    EXPECT_NE(single.out.find("单  价  为：1.06 元/个"), std::string::npos) << single.out;

    const CliRun breaks = runCliCapturing({"--prices", dearer_, "--breaks", "2000"});
    EXPECT_EQ(breaks.exitCode, 0) << breaks.err;
    // 2000 bags at 1.06 make the total 2120.00.
    EXPECT_NE(breaks.out.find("2120.00"), std::string::npos) << breaks.out;

    const CliRun batch = runCliCapturing({"--prices", dearer_, "--batch", orders_, "--json"});
    EXPECT_EQ(batch.exitCode, 0) << batch.err;
    // Batch JSON is one document per line, one line per order.
    std::istringstream lines(batch.out);
    std::vector<std::string> prices;
    for (std::string line; std::getline(lines, line);) {
        prices.push_back(nlohmann::json::parse(line)["unitPriceText"]);
    }
    // 3000 bags print at 0.095 a colour in place of 0.1: 1.055528 a bag.
    EXPECT_EQ(prices, (std::vector<std::string>{"1.06", "1.06"}));
}

// The JSON names the book behind each quote: the built-in one without --prices, the given one with
// it, and the same in every row of a --breaks table.
TEST_F(PriceBookOptionTest, JsonNamesTheBookOfTheQuote) {
    const std::string renamed =
        write("renamed.json",
              builtInTextWith("\"2013-V6.5版--8月08日更新\",\n  \"date\": \"2013-08-08\"",
                              "\"2026-V7.0版--12月13日更新\",\n  \"date\": \"2026-12-13\""));
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{"--json"},
          std::vector<std::string_view>{"--json", "--prices", renamed}}) {
        const CliRun run = runCliCapturing(arguments);
        const nlohmann::json book = nlohmann::json::parse(run.out)["priceBook"];
        // Only the second argument list has more than one argument.
        const bool given = arguments.size() > 1;
        EXPECT_EQ(book["version"],
                  given ? "2026-V7.0版--12月13日更新" : "2013-V6.5版--8月08日更新");
        EXPECT_EQ(book["date"], given ? "2026-12-13" : "2013-08-08");
    }
    const CliRun breaks = runCliCapturing({"--json", "--breaks", "1000,2000", "--prices", renamed});
    for (const nlohmann::json& row : nlohmann::json::parse(breaks.out)) {
        EXPECT_EQ(row["priceBook"]["date"], "2026-12-13");
    }
}

// A book that is invalid or missing stops every mode with exit code 2 and nothing on standard
// output.
TEST_F(PriceBookOptionTest, ABadBookQuotesNothingAndWritesNoFile) {
    const std::string output = (folder_ / "quotes.csv").string();
    const std::string kept = write("kept.csv", "the last good quotes\n");
    const std::string missing = (folder_ / "missing.json").string();
    const std::vector<std::vector<std::string_view>> requests{
        {"--prices", bad_},
        {"--prices", bad_, "--breaks", "1000,2000"},
        {"--prices", bad_, "--batch", orders_},
        {"--prices", bad_, "--print-prices"},
        {"--prices", bad_, "--batch", orders_, "--output", output},
        {"--prices", bad_, "--batch", orders_, "--output", kept},
        {"--prices", missing, "--json"},
    };
    for (const std::vector<std::string_view>& arguments : requests) {
        const CliRun run = runCliCapturing(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.size();
        EXPECT_EQ(run.out, "");
        // arguments[1] is the path after --prices in every request, and the error must start with
        // it.
        EXPECT_TRUE(run.err.starts_with("bagquote-cli: " + std::string(arguments[1]) + ": "))
            << run.err;
    }
    // The book is refused before any output file is opened, so the new file is never created and
    // the existing one keeps its text.
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_EQ(read(kept), "the last good quotes\n");
}

}  // namespace
}  // namespace bagquote
