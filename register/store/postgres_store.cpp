/*
 * Keeps one PostgreSQL connection, opened on first use, and checks the register's schema on it
 * once. forReading and forWriting both go through connected and differ only in whether an empty
 * database is made into a register.
 */
#include "register/store/postgres_store.h"

namespace bagquote {

PostgresRegisterStore::PostgresRegisterStore(std::string url, std::string shownName,
                                             std::chrono::milliseconds lockTimeout)
    : url_(std::move(url)), shownName_(std::move(shownName)), lockTimeout_(lockTimeout) {}

Outcome<SqlConnection*> PostgresRegisterStore::connected(bool create) {
    // A failed connect leaves connection_ empty, so the next call tries again.
    if (!connection_) {
        Outcome<std::unique_ptr<PostgresConnection>> made =
            PostgresConnection::connect(url_, lockTimeout_);
        if (!made) {
            RegisterFault fault = made.fault();
            fault.message = "cannot open the register " + shownName_ + ": " + fault.message;
            return fault;
        }
        connection_ = std::move(*made);
    }
    if (!prepared_) {
        Outcome<bool> prepared = prepareRegister(*connection_, shownName_, create);
        if (!prepared) return prepared.fault();
        // An empty database while reading gives a null connection and no fault. prepared_ stays
        // false, so a later write still makes the register.
        if (!*prepared) return nullptr;
        prepared_ = true;
    }
    return connection_.get();
}

Outcome<SqlConnection*> PostgresRegisterStore::forReading() { return connected(false); }

Outcome<SqlConnection*> PostgresRegisterStore::forWriting() { return connected(true); }

}  // namespace bagquote
