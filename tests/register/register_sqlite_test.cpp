// The SQLite register's file: how it is made, what it refuses to touch, how an older one is
// brought up to date and how a lock held too long is reported.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

#include "register/quote_register.h"
#include "register/register_clock.h"
#include "register/schema/register_schema.h"
#include "register/schema/schema_steps.h"
#include "register/sql/sqlite_connection.h"
#include "tests/register/register_fixture.h"

namespace bagquote {
namespace {

using testing_support::sampleQuote;
using testing_support::TemporaryFolder;

std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A statement on a database of the test's own, through SQLite itself.
void execute(const std::string& path, const std::string& sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    char* error = nullptr;
    const int code = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(code, SQLITE_OK) << (error != nullptr ? error : "");
    sqlite3_free(error);
    sqlite3_close(database);
}

std::int64_t pragmaOf(const std::string& path, const std::string& pragma) {
    auto connection =
        SqliteConnection::open(path, SqliteOpening::readWrite, std::chrono::milliseconds{1000});
    EXPECT_TRUE(connection);
    auto rows = (*connection)->run("PRAGMA " + pragma, {});
    EXPECT_TRUE(rows);
    return integerOf(rows->front()[0]);
}

class SqliteRegisterTest : public ::testing::Test {
protected:
    std::string path() const { return folder_.file("data/bagquote/register.sqlite3"); }

    Outcome<std::string> saveInto(const std::string& file,
                                  std::chrono::milliseconds timeout = kDefaultBusyTimeout) {
        QuoteRegister quotes(registerLocationOf(file), timeout);
        return quotes.save(sampleQuote(), registerNow());
    }

    TemporaryFolder folder_;
};

TEST_F(SqliteRegisterTest, TheFirstSaveMakesTheFileForItsOwnerInWriteAheadLogMode) {
    ASSERT_TRUE(saveInto(path()));
    // Nothing but the register is left once it is closed: no temporary file of its making, no
    // log.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.file("data/bagquote"))) {
        files.push_back(entry.path().filename());
    }
    EXPECT_EQ(files, std::vector<std::string>{"register.sqlite3"});
    struct stat status {};
    ASSERT_EQ(stat(path().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(folder_.file("data/bagquote").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    const std::string header = contentsOf(path()).substr(0, 100);
    // Bytes 18 and 19: 2 for write-ahead logging.
    EXPECT_EQ(header[18], 2);
    EXPECT_EQ(header[19], 2);
    EXPECT_EQ(pragmaOf(path(), "application_id"), kSqliteApplicationId);
    EXPECT_EQ(pragmaOf(path(), "user_version"), kRegisterSchemaVersion);
}

TEST_F(SqliteRegisterTest, AFileThatIsNoRegisterIsRefusedAndNeverWritten) {
    const std::string other = folder_.file("other.sqlite3");
    execute(other, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine');");
    std::ofstream(folder_.file("text.sqlite3")) << "quantity,width\n2000,30\n";
    std::ofstream(folder_.file("empty.sqlite3")).close();
    std::filesystem::create_directory(folder_.file("folder.sqlite3"));
    const struct {
        const char* file;
        const char* why;
    } cases[] = {
        {"other.sqlite3", "(a SQLite database of another program)"},
        {"text.sqlite3", "(not a SQLite database)"},
        {"empty.sqlite3", "(an empty file)"},
        {"folder.sqlite3", "(a directory)"},
    };
    for (const auto& c : cases) {
        const std::string file = folder_.file(c.file);
        const std::string before =
            std::filesystem::is_directory(file) ? std::string() : contentsOf(file);
        const Outcome<std::string> saved = saveInto(file);
        ASSERT_FALSE(saved) << c.file;
        EXPECT_EQ(saved.fault().kind, FaultKind::notARegister);
        EXPECT_EQ(saved.fault().message, file + " is not a quote register " + c.why);
        QuoteRegister quotes(registerLocationOf(file));
        EXPECT_FALSE(quotes.list({}, {})) << c.file;
        if (!std::filesystem::is_directory(file)) {
            EXPECT_EQ(contentsOf(file), before) << c.file;
        }
        EXPECT_FALSE(std::filesystem::exists(file + "-wal")) << c.file;
        EXPECT_FALSE(std::filesystem::exists(file + "-journal")) << c.file;
    }
}

TEST_F(SqliteRegisterTest, ARegisterOfANewerVersionIsRefusedAndLeftAsItIs) {
    ASSERT_TRUE(saveInto(path()));
    execute(path(), "PRAGMA user_version = " + std::to_string(kRegisterSchemaVersion + 1));
    const std::string before = contentsOf(path());
    const Outcome<std::string> saved = saveInto(path());
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.fault().kind, FaultKind::newerVersion);
    EXPECT_EQ(saved.fault().message,
              "the register " + path() +
                  " was made by a newer version of bagquote (register version " +
                  std::to_string(kRegisterSchemaVersion + 1) + ", this one reads up to " +
                  std::to_string(kRegisterSchemaVersion) + "); it is left as it is");
    QuoteRegister quotes(registerLocationOf(path()));
    EXPECT_EQ(quotes.list({}, {}).fault().kind, FaultKind::newerVersion);
    EXPECT_EQ(contentsOf(path()), before);
    EXPECT_EQ(pragmaOf(path(), "user_version"), kRegisterSchemaVersion + 1);
}

// A register as version 1 made it, holding one quote.
void makeVersion1Register(const std::string& path, const std::string& extra = "") {
    std::string sql = "PRAGMA application_id = " + std::to_string(kSqliteApplicationId) + ";";
    for (const DialectSql& statement : schemaSteps()[0].statements) {
        sql += std::string(statement.sqlite) + ";";
    }
    sql +=
        "INSERT INTO price_books VALUES (1, 'd', '2024-1', '2024-01-01', '{}');"
        "INSERT INTO quotes (number, base_number, revision, saved_at, customer, contact, note,"
        " form, unit_price, order_total, report, price_book, valid_until, status, status_reason)"
        " VALUES ('BQ-2024-000001', 'BQ-2024-000001', 1, 1704103200, 'ACME Bags', '', '',"
        " '{\"quantity\":\"5000\"}', '0.96', '4800.00', 'report', 1, '2024-01-31', 'sent', '');"
        "INSERT INTO number_counters VALUES (2024, 1);" +
        extra + "PRAGMA user_version = 1;";
    execute(path, sql);
}

TEST_F(SqliteRegisterTest, ARegisterOfVersion1IsBroughtUpToDate) {
    const std::string file = folder_.file("old.sqlite3");
    makeVersion1Register(file);
    QuoteRegister quotes(registerLocationOf(file));
    QuoteFilter filter;
    filter.customer = "acme";
    Outcome<std::vector<QuoteRecord>> found = quotes.list(filter, {});
    ASSERT_TRUE(found) << found.fault().message;
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ(found->front().number, "BQ-2024-000001");
    EXPECT_EQ(found->front().form.text(TextField::quantity), "5000");
    ListPage byTotal;
    byTotal.order = ListOrder::orderTotal;
    EXPECT_TRUE(quotes.list({}, byTotal));
    EXPECT_EQ(pragmaOf(file, "user_version"), kRegisterSchemaVersion);
}

TEST_F(SqliteRegisterTest, AnUpgradeThatFailsLeavesVersion1AsItWas) {
    const std::string file = folder_.file("old.sqlite3");
    // A table in the way of the upgrade's first statement.
    makeVersion1Register(file, "CREATE TABLE customers (x);");
    QuoteRegister quotes(registerLocationOf(file));
    const Outcome<std::vector<QuoteRecord>> found = quotes.list({}, {});
    ASSERT_FALSE(found);
    EXPECT_EQ(found.fault().message.rfind("cannot upgrade the register " + file +
                                              " from version 1: table customers already exists",
                                          0),
              0u)
        << found.fault().message;
    EXPECT_EQ(pragmaOf(file, "user_version"), 1);
    auto connection =
        SqliteConnection::open(file, SqliteOpening::readWrite, std::chrono::milliseconds{1000});
    ASSERT_TRUE(connection);
    EXPECT_FALSE((*connection)->run("SELECT customer_id FROM quotes", {}));
    EXPECT_FALSE((*connection)->run("SELECT id FROM customers", {}));
}

TEST_F(SqliteRegisterTest, ALockHeldLongerThanTheTimeoutIsReportedAndNothingIsSaved) {
    ASSERT_TRUE(saveInto(path()));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto started = std::chrono::steady_clock::now();
    const Outcome<std::string> saved = saveInto(path(), std::chrono::milliseconds{300});
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds{300});
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.fault().kind, FaultKind::busy);
    EXPECT_EQ(saved.fault().message,
              "cannot save to the register " + path() + ": database is locked");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    QuoteRegister quotes(registerLocationOf(path()));
    EXPECT_EQ(*quotes.count({}), 1u);
    EXPECT_TRUE(saveInto(path(), std::chrono::milliseconds{300}));
}

}  // namespace
}  // namespace bagquote
