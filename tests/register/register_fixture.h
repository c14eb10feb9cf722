#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/prices/built_in_price_book.h"
#include "register/quote_register.h"
#include "register/register_clock.h"
#include "register/sql/postgres_connection.h"
#include "register/store/register_store.h"

namespace bagquote::testing_support {

// A folder of the test's own, removed with everything in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "register-test-XXXXXX");
        path_ = mkdtemp(pattern.data()) != nullptr ? pattern : "";
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The PostgreSQL database the tests may use, from $BAGQUOTE_TEST_POSTGRESQL (which
// tests/register/program/with_postgresql.sh sets); empty when there is none.
inline std::string testPostgresqlUrl() {
    const char* url = std::getenv("BAGQUOTE_TEST_POSTGRESQL");
    return url == nullptr ? "" : url;
}

// The register's schema dropped, so that the next test starts from an empty database.
inline void dropPostgresqlRegister(const std::string& url) {
    auto connection = PostgresConnection::connect(url, std::chrono::milliseconds{5000});
    ASSERT_TRUE(connection) << connection.fault().message;
    auto dropped = (*connection)->run("DROP SCHEMA IF EXISTS bagquote CASCADE", {});
    ASSERT_TRUE(dropped) << dropped.fault().message;
}

// A quote of the form priced with the built-in book, for a customer.
inline QuoteToSave sampleQuote(const MemoryForm& form, CustomerDetails details = {"Acme", "", ""}) {
    const PriceBook book = builtInPriceBook();
    return quoteToSave(form, book, std::make_shared<StoredPriceBook>(storedPriceBook(book)),
                       std::move(details));
}

inline QuoteToSave sampleQuote(CustomerDetails details = {"Acme", "", ""}) {
    return sampleQuote(MemoryForm{}, std::move(details));
}

// A time's local day and year.
inline std::string yearOf(RegisterTime time) { return localDateOf(time).substr(0, 4); }

// Runs one statement on the register's own database, for what the register does not show.
inline std::vector<SqlRow> rowsOf(const RegisterLocation& location, const std::string& sql) {
    std::unique_ptr<RegisterStore> store = makeRegisterStore(location, kDefaultBusyTimeout);
    Outcome<SqlConnection*> connection = store->forReading();
    EXPECT_TRUE(connection) << connection.fault().message;
    if (!connection || *connection == nullptr) return {};
    Outcome<std::vector<SqlRow>> rows = (*connection)->run(sql, {});
    EXPECT_TRUE(rows) << rows.fault().message;
    return rows ? *rows : std::vector<SqlRow>{};
}

}  // namespace bagquote::testing_support
