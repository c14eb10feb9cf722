#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "register/register_fault.h"

namespace bagquote {

// The two databases a register lives in, for the statements that differ between them.
enum class SqlDialect {
    sqlite,
    postgresql,
};

// A value bound to a statement or read from a row: NULL, an integer or a UTF-8 text. The
// register stores nothing else: prices and dates are texts, times whole seconds.
using SqlValue = std::variant<std::monostate, std::int64_t, std::string>;
using SqlRow = std::vector<SqlValue>;

// A row's value as a text: an integer written out, NULL as empty.
std::string textOf(const SqlValue& value);
// A row's value as an integer: a text read as one (PostgreSQL hands every value over as text),
// NULL or anything else as 0.
std::int64_t integerOf(const SqlValue& value);
// A row's value as a text, NULL as none.
std::optional<std::string> optionalTextOf(const SqlValue& value);
// A text or a number, or NULL for none.
SqlValue valueOf(const std::optional<std::string>& text);
SqlValue valueOf(const std::optional<std::int64_t>& number);

// One open connection to a register's database: the C API of SQLite or of PostgreSQL behind the
// one call the register needs. Every value is bound, never written into the statement's text;
// placeholders are "?", numbered in order of appearance by the PostgreSQL connection.
class SqlConnection {
public:
    virtual ~SqlConnection() = default;
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    virtual SqlDialect dialect() const = 0;
    // Runs one statement with its values: the rows it gives, or why it failed, the fault's
    // message being the database's own words (never a password), which the register puts after
    // what it was doing and its name.
    virtual Outcome<std::vector<SqlRow>> run(std::string_view sql,
                                             std::span<const SqlValue> values) = 0;

protected:
    SqlConnection() = default;
};

// The text a dialect reads for a statement that the two databases spell differently.
struct DialectSql {
    std::string_view sqlite;
    std::string_view postgresql;

    constexpr std::string_view in(SqlDialect dialect) const {
        return dialect == SqlDialect::sqlite ? sqlite : postgresql;
    }
};

}  // namespace bagquote
