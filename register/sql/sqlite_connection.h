#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>

#include "register/sql/sql_connection.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bagquote {

// A connection to a SQLite database through SQLite's C API. It keeps each statement it has run
// prepared, so a statement run again is only bound and stepped.
class SqliteConnection final : public SqlConnection {
public:
    // Opens the database file for reading and writing; `create` makes it when it is missing.
    // Another connection's lock is waited for up to `busyTimeout`.
    static Outcome<std::unique_ptr<SqliteConnection>> open(const std::string& path, bool create,
                                                           std::chrono::milliseconds busyTimeout);
    ~SqliteConnection() override;

    SqlDialect dialect() const override { return SqlDialect::sqlite; }
    Outcome<std::vector<SqlRow>> run(std::string_view sql,
                                     std::span<const SqlValue> values) override;
    // Whether the file could be opened for reading only (its mode, or its file system).
    bool readOnly() const;

private:
    explicit SqliteConnection(sqlite3* database) : database_(database) {}
    RegisterFault failure(int code) const;
    Outcome<sqlite3_stmt*> prepared(std::string_view sql);

    sqlite3* database_;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace bagquote
