#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "register/sql/sql_connection.h"

struct pg_conn;
struct pg_result;

namespace bagquote {

// A connection to a PostgreSQL database through libpq. Every statement goes through
// PQexecParams with its values as parameters. A connection that was lost (the server restarted)
// is made again before the next statement; a statement sent outside a transaction, which changed
// nothing, is sent again once on the new connection.
class PostgresConnection final : public SqlConnection {
public:
    // Connects to the database a postgresql:// URL names, libpq reading its service file and
    // password file as it always does, with the register's schema first in the search path and
    // locks waited for up to `lockTimeout`.
    static Outcome<std::unique_ptr<PostgresConnection>> connect(
        const std::string& url, std::chrono::milliseconds lockTimeout);
    ~PostgresConnection() override;

    SqlDialect dialect() const override { return SqlDialect::postgresql; }
    Outcome<std::vector<SqlRow>> run(std::string_view sql,
                                     std::span<const SqlValue> values) override;

    // The schema the register's tables live in; the search path names it first.
    static constexpr std::string_view kSchema = "bagquote";

private:
    PostgresConnection(pg_conn* connection, std::vector<std::string> secrets,
                       std::chrono::milliseconds lockTimeout);
    Result setUpSession();
    Result reconnect();
    Outcome<std::vector<SqlRow>> send(const std::string& sql, std::span<const SqlValue> values);
    RegisterFault connectionFault() const;
    RegisterFault statementFault(const pg_result* result) const;
    // A message of libpq's or the server's on one line, with every password left out.
    std::string cleaned(std::string text) const;

    pg_conn* connection_;
    std::vector<std::string> secrets_;
    std::chrono::milliseconds lockTimeout_;
};

// The statement with its "?" placeholders numbered as PostgreSQL wants them: "$1", "$2", ...
// Question marks inside quoted literals and names are left as they are.
std::string numberedPlaceholders(std::string_view sql);

}  // namespace bagquote
