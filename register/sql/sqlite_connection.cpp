/*
 * Wraps a SQLite database handle as a SqlConnection. open picks the open flags and installs
 * waitForLock as the busy handler. run takes a cached prepared statement, binds the values, steps
 * it into rows and resets it for the next call. failure turns any error code into a fault with the
 * database's message. The prepared statements stay in statements_ until the destructor finalizes
 * them before closing the database.
 */
#include "register/sql/sqlite_connection.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace bagquote {
namespace {

FaultKind faultKindOf(int code) {
    // Masking the low byte turns an extended code into its primary one, so SQLITE_BUSY_SNAPSHOT
    // counts as busy, for example.
    switch (code & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return FaultKind::busy;
        case SQLITE_FULL: return FaultKind::full;
        case SQLITE_READONLY: return FaultKind::readOnly;
        case SQLITE_NOTADB: return FaultKind::notARegister;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH: return FaultKind::cannotOpen;
        default: return FaultKind::failed;
    }
}

// The path as a URI's, every byte but unreserved ones and slashes percent-encoded.
std::string fileUri(const std::string& path) {
    std::string uri = "file:";
    constexpr std::string_view kHex = "0123456789ABCDEF";
    // Encoding '?', '#' and '%' keeps the path from being read as the URI's query or fragment;
    // /tmp/a b.db becomes file:/tmp/a%20b.db.
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') ||
                           std::string_view("/-._~").find(c) != std::string_view::npos;
        if (plain) {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0x0F];
        }
    }
    // immutable=1 tells SQLite the file cannot change, so it takes no locks and makes no index or
    // log beside it.
    return uri + "?immutable=1";
}

}  // namespace

Outcome<std::unique_ptr<SqliteConnection>> SqliteConnection::open(
    const std::string& path, SqliteOpening opening, std::chrono::milliseconds busyTimeout) {
    sqlite3* database = nullptr;
    int access = SQLITE_OPEN_READWRITE;
    if (opening == SqliteOpening::create) access |= SQLITE_OPEN_CREATE;
    // readOnly and unchangeable replace the flags outright rather than adding to them.
    if (opening == SqliteOpening::readOnly) access = SQLITE_OPEN_READONLY;
    if (opening == SqliteOpening::unchangeable) access = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    const int flags = access | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    const std::string name = opening == SqliteOpening::unchangeable ? fileUri(path) : path;
    const int code = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    // Wrapped before the code is checked: SQLite may hand back a handle even when opening failed,
    // and the destructor closes it.
    std::unique_ptr<SqliteConnection> connection(new SqliteConnection(database, busyTimeout));
    if (code != SQLITE_OK) {
        // Without a handle there is no connection message to read, only the text for the code.
        if (database == nullptr) return RegisterFault{FaultKind::failed, sqlite3_errstr(code)};
        return connection->failure(code);
    }
    sqlite3_extended_result_codes(database, 1);
    // The connection itself is the handler's argument, giving it the timeout and the wait's start;
    // this handler takes the place of any busy timeout.
    sqlite3_busy_handler(database, waitForLock, connection.get());
    return connection;
}

int SqliteConnection::waitForLock(void* connection, int attempts) {
    // SQLite's own handler tries again after ever longer sleeps, up to 100 ms: a program that
    // saves one quote after another leaves the lock free for a fraction of a millisecond
    // between them, which such sleeps keep missing until the timeout. Short sleeps find it.
    constexpr std::chrono::microseconds kSleep{500};
    auto& self = *static_cast<SqliteConnection*>(connection);
    const auto now = std::chrono::steady_clock::now();
    // SQLite passes 0 on a lock's first retry, which starts a new wait; with a 2000 ms timeout
    // that allows about 4000 sleeps before 0 is returned and the statement fails as busy.
    if (attempts == 0) self.waitStarted_ = now;
    if (now - self.waitStarted_ >= self.busyTimeout_) return 0;
    std::this_thread::sleep_for(kSleep);
    return 1;
}

SqliteConnection::~SqliteConnection() {
    // Each cached statement is finalized before the close, so close_v2 can close the database at
    // once.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close_v2(database_);
}

bool SqliteConnection::readOnly() const { return sqlite3_db_readonly(database_, "main") == 1; }

RegisterFault SqliteConnection::failure(int code) const {
    std::string cause = sqlite3_errmsg(database_);
    // An input or output error says more with the system's reason.
    const int primary = code & 0xFF;
    const bool fromTheSystem =
        primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN;
    // Read for every code, since the full-disk check below also uses it.
    const int systemError = sqlite3_system_errno(database_);
    if (fromTheSystem && systemError != 0) {
        cause += " (";
        cause += std::strerror(systemError);
        cause += ")";
    }
    // A disk that filled up while SQLite wrote its index or log is a full disk too.
    const FaultKind kind =
        systemError == ENOSPC && fromTheSystem ? FaultKind::full : faultKindOf(code);
    return {kind, cause};
}

Outcome<sqlite3_stmt*> SqliteConnection::prepared(std::string_view sql) {
    const std::string key(sql);
    // Keyed by the whole SQL text, so one text run from anywhere reuses one prepared statement; a
    // failed prepare is not stored and is tried again the next time.
    if (const auto found = statements_.find(key); found != statements_.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v3(database_, sql.data(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code != SQLITE_OK) return failure(code);
    statements_.emplace(key, statement);
    return statement;
}

Outcome<std::vector<SqlRow>> SqliteConnection::run(std::string_view sql,
                                                   std::span<const SqlValue> values) {
    Outcome<sqlite3_stmt*> preparing = prepared(sql);
    if (!preparing) return preparing.fault();
    sqlite3_stmt* statement = *preparing;
    // A count that does not match is refused before binding, since SQLite would quietly leave
    // unbound placeholders NULL.
    if (static_cast<std::size_t>(sqlite3_bind_parameter_count(statement)) != values.size()) {
        return RegisterFault{FaultKind::failed, "a statement was given the wrong number of values"};
    }
    for (std::size_t index = 0; index < values.size(); ++index) {
        const int place = static_cast<int>(index) + 1;
        const SqlValue& value = values[index];
        if (const auto* text = std::get_if<std::string>(&value)) {
            // SQLITE_STATIC lets SQLite read the caller's text without copying it, which holds
            // only until the bindings are cleared at the end of this call.
            sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_STATIC,
                                SQLITE_UTF8);
        } else if (const auto* number = std::get_if<std::int64_t>(&value)) {
            sqlite3_bind_int64(statement, place, *number);
        } else {
            sqlite3_bind_null(statement, place);
        }
    }
    std::vector<SqlRow> rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        const int columns = sqlite3_column_count(statement);
        SqlRow& row = rows.emplace_back();
        row.reserve(static_cast<std::size_t>(columns));
        for (int column = 0; column < columns; ++column) {
            switch (sqlite3_column_type(statement, column)) {
                case SQLITE_NULL: row.emplace_back(std::monostate{}); break;
                case SQLITE_INTEGER:
                    row.emplace_back(std::int64_t{sqlite3_column_int64(statement, column)});
                    break;
                // REAL and BLOB columns land here and are read as text; a null pointer from
                // sqlite3_column_text gives an empty string.
                default: {
                    const auto* text =
                        reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                    const auto size =
                        static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
                    row.emplace_back(std::string(text == nullptr ? "" : text, size));
                }
            }
        }
    }
    // Any code but SQLITE_DONE after the last row, such as SQLITE_BUSY once the handler gives up,
    // is a fault, and the rows already read are dropped.
    Outcome<std::vector<SqlRow>> outcome =
        code == SQLITE_DONE ? Outcome<std::vector<SqlRow>>(std::move(rows)) : failure(code);
    // Done with the values, which the statement only borrowed, and with its read lock.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return outcome;
}

}  // namespace bagquote
