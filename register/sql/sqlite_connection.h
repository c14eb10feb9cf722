#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>

#include "register/sql/sql_connection.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bagquote {

// How a database file is opened: for reading and writing; the same, made when it is missing;
// for reading only, as a file that may not be written; or as a file nothing can change, as one on
// a read-only file system, beside which SQLite could not make the log's index.
enum class SqliteOpening {
    readWrite,
    create,
    readOnly,
    unchangeable,
};

// A connection to a SQLite database through SQLite's C API. It keeps each statement it has run
// prepared, so a statement run again is only bound and stepped.
class SqliteConnection final : public SqlConnection {
public:
    // Opens the database file; another connection's lock is waited for up to `busyTimeout`.
    static Outcome<std::unique_ptr<SqliteConnection>> open(const std::string& path,
                                                           SqliteOpening opening,
                                                           std::chrono::milliseconds busyTimeout);
    ~SqliteConnection() override;

    SqlDialect dialect() const override { return SqlDialect::sqlite; }
    Outcome<std::vector<SqlRow>> run(std::string_view sql,
                                     std::span<const SqlValue> values) override;
    // Whether the file is open for reading only (its mode, or its file system).
    bool readOnly() const;

private:
    SqliteConnection(sqlite3* database, std::chrono::milliseconds busyTimeout)
        : database_(database), busyTimeout_(busyTimeout) {}
    RegisterFault failure(int code) const;
    // SQLite's busy handler: whether to try the lock again.
    static int waitForLock(void* connection, int attempts);
    Outcome<sqlite3_stmt*> prepared(std::string_view sql);

    sqlite3* database_;
    std::chrono::milliseconds busyTimeout_;
    std::chrono::steady_clock::time_point waitStarted_;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace bagquote
