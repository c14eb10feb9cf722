// The register's command-line contract, as scripts rely on it: --save and its line, the
// register commands' tables, JSON members, CSV and exit codes.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "engine/prices/built_in_price_book.h"
#include "engine/prices/price_book_writer.h"
#include "register/register_clock.h"

namespace bagquote {
namespace {

using testing_support::CliRun;
using testing_support::runCliCapturing;

// Splits on '\n' only. A last line without a newline is still kept, an empty text gives no lines,
// and a '\r' before each newline stays at the end of its line, which the CSV check relies on.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

std::string contentsOf(const std::string& path) {
    // Binary mode keeps the bytes as written, including the CSV's byte order mark and CRLF
    // endings, so exports and letters compare byte for byte.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class RegisterCommandTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps runs in separate processes apart. Removing the folder first clears
        // anything left under the same name.
        folder_ = std::filesystem::temp_directory_path() /
                  ("bagquote-register-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // This is only a path: the CLI creates the SQLite file on its first --save.
        register_ = path("quotes.sqlite3");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    // bagquote-cli with --register naming the test's register: before the register's commands,
    // which take it there too, or after the command, as it may go.
    CliRun run(std::vector<std::string> arguments) {
        // For {"register","list","--json"} the option goes after "list". For {"register","list"}
        // nothing follows the command, so the option goes in front, as it does for every quote run
        // such as {"--quantity","5000","--save"}.
        const bool command = !arguments.empty() && arguments[0] == "register";
        if (command && arguments.size() > 2) {
            arguments.insert(arguments.begin() + 2, {"--register", register_});
        } else {
            arguments.insert(arguments.begin(), {"--register", register_});
        }
        // The views point into arguments, which lives until runCliCapturing returns.
        const std::vector<std::string_view> views(arguments.begin(), arguments.end());
        return runCliCapturing(views);
    }

    // Saves a quote; its number.
    std::string save(std::vector<std::string> arguments) {
        arguments.push_back("--save");
        const CliRun saved = run(arguments);
        EXPECT_EQ(saved.exitCode, 0) << saved.err;
        // The number is on the last line of stdout, after the report.
        const std::string lastLine = linesOf(saved.out).back();
        // rfind with position 0 can only match at the start, so this checks that the line starts
        // with the prefix.
        EXPECT_EQ(lastLine.rfind("报价编号：", 0), 0u) << saved.out;
        // The prefix's size is counted in bytes, which covers the multi-byte UTF-8 of the
        // full-width colon.
        return lastLine.substr(std::string_view("报价编号：").size());
    }

    std::vector<nlohmann::json> listJson(std::vector<std::string> filters = {}) {
        filters.insert(filters.begin(), {"register", "list", "--json"});
        const CliRun listed = run(filters);
        EXPECT_EQ(listed.exitCode, 0) << listed.err;
        std::vector<nlohmann::json> quotes;
        // register list --json writes one object per line, so each line parses on its own.
        for (const std::string& line : linesOf(listed.out)) {
            // Gathers one parsed object per output line, in the order the register listed them.
            quotes.push_back(nlohmann::json::parse(line));
        }
        return quotes;
    }

    std::filesystem::path folder_;
    std::string register_;
};

TEST_F(RegisterCommandTest, SaveAddsTheNumberLineToTheReportAndTheNumberToJson) {
    // The same quote with no register at all, to show that --save only appends a line to the
    // report.
    const CliRun plain = runCliCapturing({"--quantity", "5000"});
    const CliRun saved = run({"--quantity", "5000", "--save", "--customer", "华联超市", "--contact",
                              "王经理", "--note", "急单"});
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    const std::string year = localDateOf(registerNow()).substr(0, 4);
    // A number is BQ-, the year of the local date and a six-digit sequence that starts at 000001
    // in a new register.
    EXPECT_EQ(saved.out, plain.out + "报价编号：BQ-" + year + "-000001\n");
    EXPECT_EQ(saved.err, "");

    const CliRun json = run({"--json", "--save", "--customer", "ACME"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const nlohmann::json quote = nlohmann::json::parse(json.out);
    // The JSON save takes the next number, 000002, so text saves and JSON saves share one
    // sequence.
    EXPECT_EQ(quote["number"], "BQ-" + year + "-000002");
    // With no quantity given, the default form prices at 0.96.
    EXPECT_EQ(quote["unitPriceText"], "0.96");
}

TEST_F(RegisterCommandTest, ListWritesATableOrOneJsonObjectALine) {
    const std::string first = save({"--quantity", "5000", "--customer", "华联超市", "--contact",
                                    "王经理", "--note", "急单", "--invoice"});
    const std::string second = save({"--customer", "ACME Bags", "--style", "面粉袋"});

    const std::vector<std::string> table = linesOf(run({"register", "list"}).out);
    // One heading line and one row for each saved quote.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].rfind("报价编号", 0), 0u) << table[0];
    EXPECT_EQ(table[1].rfind(second, 0), 0u) << "newest first: " << table[1];
    EXPECT_NE(table[2].find("draft"), std::string::npos);
    EXPECT_NE(table[2].find("5000"), std::string::npos);
    EXPECT_NE(table[2].find("华联超市"), std::string::npos);

    const std::vector<nlohmann::json> quotes = listJson();
    ASSERT_EQ(quotes.size(), 2u);
    // The JSON lines are newest first too, so the first save is element 1.
    const nlohmann::json& quote = quotes[1];
    EXPECT_EQ(quote["number"], first);
    EXPECT_EQ(quote["customer"], "华联超市");
    EXPECT_EQ(quote["contact"], "王经理");
    EXPECT_EQ(quote["note"], "急单");
    EXPECT_EQ(quote["status"], "draft");
    EXPECT_EQ(quote["expired"], false);
    // Form fields are kept as the text typed, so quantity and colours are strings. Fields that
    // were not given show their defaults, such as one print colour and plain fabric.
    EXPECT_EQ(quote["form"]["quantity"], "5000");
    EXPECT_EQ(quote["form"]["printColorsFB"], "1");
    EXPECT_EQ(quote["form"]["fabric"], "plain");
    EXPECT_EQ(quote["form"]["invoice"], true);
    EXPECT_TRUE(quote["unitPrice"].is_string());
    EXPECT_TRUE(quote["orderTotal"].is_string());
    EXPECT_EQ(quote["priceBook"]["version"], builtInPriceBook().version);
    EXPECT_EQ(quote["priceBook"]["date"], builtInPriceBook().date);
    EXPECT_TRUE(quote["revisionOf"].is_null());
    // A YYYY-MM-DD date is ten characters. savedAt ends in Z, which marks a UTC time.
    EXPECT_EQ(quote["validUntil"].get<std::string>().size(), 10u);
    EXPECT_EQ(quote["savedAt"].get<std::string>().back(), 'Z');
    EXPECT_EQ(quotes[0]["form"]["style"], "面粉袋");

    // Customer filters ignore case and match anywhere in the name: acme finds "ACME Bags", and 联超
    // finds "华联超市".
    EXPECT_EQ(listJson({"--customer", "acme"}).size(), 1u);
    EXPECT_EQ(listJson({"--customer", "联超"}).front()["number"], first);
    const std::string today = localDateOf(registerNow());
    // --from and --to include the days they name, so a range from today to today finds both
    // quotes.
    EXPECT_EQ(listJson({"--from", today, "--to", today}).size(), 2u);
    EXPECT_EQ(listJson({"--to", "2000-01-01"}).size(), 0u);
    // Both quotes are still drafts, so a filter on won finds none.
    EXPECT_EQ(listJson({"--status", "won"}).size(), 0u);

    // A form's text is kept as typed, but a table never hands a terminal its control characters.
    save({"--quantity", "\x1b[2J5000"});
    const std::string withEscape = run({"register", "list"}).out;
    EXPECT_EQ(withEscape.find('\x1b'), std::string::npos);
    // The escape byte becomes U+FFFD in the table, and the text after it follows unchanged.
    EXPECT_NE(withEscape.find("\uFFFD[2J5000"), std::string::npos) << withEscape;
    EXPECT_EQ(listJson().front()["form"]["quantity"], "\x1b[2J5000");
}

TEST_F(RegisterCommandTest, StatusShowRequoteAndExport) {
    const std::string number = save({"--quantity", "5000", "--customer", "华联超市"});
    const std::string other = save({"--customer", "Other"});
    const CliRun changed = run({"register", "status", number, "sent", "--reason", "emailed"});
    ASSERT_EQ(changed.exitCode, 0) << changed.err;
    // status prints the quote's number and its new status.
    EXPECT_EQ(changed.out, number + ": sent\n");
    EXPECT_EQ(listJson({"--status", "sent"}).front()["number"], number);

    const CliRun shown = run({"register", "show", number, "--json"});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    const nlohmann::json quote = nlohmann::json::parse(shown.out);
    EXPECT_EQ(quote["statusReason"], "emailed");
    // One entry is for the save as a draft and one for the change to sent.
    ASSERT_EQ(quote["history"].size(), 2u);
    EXPECT_EQ(quote["history"][1]["status"], "sent");
    // The price book in force at saving is stored with the quote as its JSON text, so it can be
    // shown as it was.
    EXPECT_EQ(quote["priceBookSaved"]["text"], priceBookJson(builtInPriceBook()));
    EXPECT_NE(quote["report"].get<std::string>().find("5000"), std::string::npos);
    const CliRun text = run({"register", "show", number});
    EXPECT_NE(text.out.find("客户：华联超市\n"), std::string::npos) << text.out;
    // The reason follows the status in parentheses.
    EXPECT_NE(text.out.find("状态：sent (emailed)\n"), std::string::npos) << text.out;

    // A book with a higher fixed charge: every price rises by it.
    PriceBook dearer = builtInPriceBook();
    // Worked example: at 5000 the unit price rises from 0.95 to 1.00, and the total from 4750.00
    // to 5000.00. Each change, +0.05 and +250.00, is written with its sign.
    dearer.fixedCharges.chargeA += 0.05;
    std::ofstream(path("dearer.json")) << priceBookJson(dearer);
    const CliRun requoted =
        run({"register", "requote", number, "--prices", path("dearer.json"), "--json"});
    ASSERT_EQ(requoted.exitCode, 0) << requoted.err;
    const nlohmann::json line = nlohmann::json::parse(requoted.out);
    EXPECT_EQ(line["number"], number);
    EXPECT_EQ(line["oldUnitPrice"], "0.95");
    EXPECT_EQ(line["newUnitPrice"], "1.00");
    EXPECT_EQ(line["unitPriceChange"], "+0.05");
    EXPECT_EQ(line["oldOrderTotal"], "4750.00");
    EXPECT_EQ(line["newOrderTotal"], "5000.00");
    EXPECT_EQ(line["orderTotalChange"], "+250.00");
    // Without --save, requote only compares prices and makes no revision.
    EXPECT_TRUE(line["revision"].is_null());
    const std::vector<std::string> table =
        linesOf(run({"register", "requote", number, "--prices", path("dearer.json")}).out);
    // One heading line and one row for the quote.
    ASSERT_EQ(table.size(), 2u);
    EXPECT_NE(table[1].find("+250.00"), std::string::npos) << table[1];

    const CliRun saved =
        run({"register", "requote", "--open", "--prices", path("dearer.json"), "--save", "--json"});
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    const std::vector<std::string> revisions = linesOf(saved.out);
    // --open --save revises every open quote, here both, in the order they were saved. Each
    // revision is numbered with -r2 after the quote's own number.
    ASSERT_EQ(revisions.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(revisions[0])["revision"], number + "-r2");
    EXPECT_EQ(nlohmann::json::parse(revisions[1])["revision"], other + "-r2");
    // The newest quote for this customer is now the revision, which names the quote it replaces.
    EXPECT_EQ(listJson({"--customer", "华联"}).front()["revisionOf"], number);
    // Replaced by their revisions, they are open no more.
    const CliRun again = run({"register", "requote", "--open", "--json"});
    // Only the two revisions are open now; the originals they replaced are left out.
    EXPECT_EQ(linesOf(again.out).size(), 2u);
    EXPECT_NE(again.out.find(number + "-r2"), std::string::npos);

    const CliRun exported = run({"register", "export", "--output", path("quotes.csv")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    const std::vector<std::string> csv = linesOf(contentsOf(path("quotes.csv")));
    // One heading line and four quotes: the two originals and their two revisions.
    ASSERT_EQ(csv.size(), 5u);
    // The export starts with a UTF-8 byte order mark and ends each line with CRLF, so the '\r'
    // stays at the end of each line split by linesOf.
    EXPECT_EQ(csv[0].rfind("\xEF\xBB\xBFnumber,savedAt,customer,", 0), 0u) << csv[0];
    EXPECT_EQ(csv[0].back(), '\r');
    const CliRun filtered = run({"register", "export", "--customer", "other"});
    // Without --output the CSV goes to stdout. "other" matches "Other" and its revision regardless
    // of case, and the heading makes the third line.
    EXPECT_EQ(linesOf(filtered.out).size(), 3u);
}

TEST_F(RegisterCommandTest, ALetterCarriesTheRegistersNumberAsItsReference) {
    const CliRun saved = run({"--save", "--customer", "ACME", "--letter", path("quote.txt"),
                              "--language", "en", "--date", "2026-03-02"});
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    // With --letter, stdout holds only the number line, so the number is whatever follows the
    // prefix.
    const std::string number = saved.out.substr(std::string_view("报价编号：").size());
    ASSERT_EQ(number.back(), '\n');
    const std::string reference = number.substr(0, number.size() - 1);
    EXPECT_NE(contentsOf(path("quote.txt")).find(reference), std::string::npos);
    const nlohmann::json quote = listJson().front();
    EXPECT_EQ(quote["letter"]["language"], "en");
    EXPECT_EQ(quote["letter"]["date"], "2026-03-02");
    EXPECT_EQ(quote["letter"]["reference"], reference);
    // The quote stays valid for thirty days from the letter's date. That is neither counted from
    // the day of saving nor one calendar month, which would end a day later.
    EXPECT_EQ(quote["validUntil"], "2026-04-01");

    // The letter again, as it was printed.
    const CliRun again = run({"register", "show", reference, "--letter", path("again.txt")});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    // show rebuilds the letter from the register byte for byte.
    EXPECT_EQ(contentsOf(path("again.txt")), contentsOf(path("quote.txt")));
}

TEST_F(RegisterCommandTest, MistakesAreUsageErrorsAndRegisterFaultsSayWhere) {
    const std::string number = save({"--customer", "ACME"});
    // Keeps "BQ-" and the year and appends a sequence that is not in use, giving a well-formed
    // number with no quote behind it.
    const std::string unknown = number.substr(0, 8) + "999999";
    // Each case gives the arguments, the expected exit code and a piece of text expected in
    // stderr. Every case must leave stdout empty.
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::string said;
    } cases[] = {
        {{"register", "show", unknown}, 2, "no quote " + unknown + " in the register " + register_},
        {{"register", "requote", unknown}, 2, "no quote " + unknown},
        {{"register", "status", unknown, "won"}, 2, "no quote " + unknown},
        {{"register", "status", number, "maybe"}, 2, "invalid status: \"maybe\""},
        {{"register", "status", number}, 2, "needs a quote's number and its status"},
        {{"register", "show", "12345"}, 2, "not a quote number: \"12345\""},
        {{"register", "list", "--status", "open"}, 2, "invalid value for --status"},
        {{"register", "list", "--from", "2026-13-01"}, 2, "invalid date for --from"},
        {{"register", "list", "--letter", "x.txt"}, 2, "register list takes no --letter"},
        {{"register", "requote"}, 2, "needs a quote's number or --open"},
        {{"register", "requote", number, "--open"}, 2, "not both"},
        {{"register", "show", number, "--json", "--letter", "x.txt"}, 2, "cannot be combined"},
        {{"register", "tidy"}, 2, "unknown register command: tidy"},
        {{"--customer", "ACME"}, 2, "apply to --save only"},
        {{"--save", "--batch", "orders.csv"}, 2, "--save saves one quote"},
        {{"--save", "--letter", "-"}, 2, "give --letter a file"},
        {{"--save", "--customer", "a\x01"}, 2, "the customer holds a control character"},
        {{"--save", "--note", std::string(2001, 'n')}, 2, "the note is longer than 2000"},
        {{"register", "requote", number, "--prices", "/nonexistent.json"}, 2, "nonexistent"},
    };
    // run adds --register to every case, so the quote options are refused even with a register
    // named.
    for (const auto& c : cases) {
        const CliRun result = run(c.arguments);
        // The last argument tells the cases apart in a failure message.
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.back() << ": " << result.err;
        EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "") << c.arguments.back();
    }
    // Only the quote saved at the start is in the register, so none of the refused runs saved
    // anything.
    EXPECT_EQ(listJson().size(), 1u) << "a refused quote was saved";
    // --register without --save is a mistake too.
    const CliRun alone = runCliCapturing({"--register", register_});
    EXPECT_EQ(alone.exitCode, 2);
}

TEST_F(RegisterCommandTest, TheRegisterIsNamedByTheOptionTheEnvironmentOrTheDataFolder) {
    // These checks use EXPECT rather than ASSERT, so the unsetenv calls at the end are always
    // reached and later tests in the process do not see these variables.
    const std::string data = path("data");
    const std::string fromEnvironment = path("environment.sqlite3");
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    ::unsetenv("BAGQUOTE_REGISTER");
    // With neither --register nor BAGQUOTE_REGISTER, the register is placed under XDG_DATA_HOME as
    // bagquote/register.sqlite3.
    EXPECT_EQ(runCliCapturing({"--save"}).exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(data + "/bagquote/register.sqlite3"));
    ::setenv("BAGQUOTE_REGISTER", fromEnvironment.c_str(), 1);
    // BAGQUOTE_REGISTER takes precedence over the data folder.
    EXPECT_EQ(runCliCapturing({"--save"}).exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(fromEnvironment));
    // --register takes precedence over BAGQUOTE_REGISTER.
    EXPECT_EQ(runCliCapturing({"--register", register_, "--save"}).exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(register_));
    // With no --register, list reads BAGQUOTE_REGISTER's register. It holds only the second save,
    // which shows that the third save went to the option's file.
    const CliRun listed = runCliCapturing({"register", "list", "--json"});
    EXPECT_EQ(linesOf(listed.out).size(), 1u) << "BAGQUOTE_REGISTER's register";
    ::unsetenv("BAGQUOTE_REGISTER");
    ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace bagquote
