#pragma once

#include "register/register_fault.h"
#include "register/sql/sql_connection.h"

namespace bagquote {

// One transaction on a connection: rolled back unless committed, so that a change that fails
// half-way leaves nothing behind.
class Transaction {
public:
    // A transaction that will write: on SQLite it takes the write lock at once (BEGIN
    // IMMEDIATE), waiting for it up to the busy timeout, so two programs never both read the
    // same last number and then both write.
    static Outcome<Transaction> forWriting(SqlConnection& connection);
    // A transaction that only reads, all its statements seeing the same register.
    static Outcome<Transaction> forReading(SqlConnection& connection);

    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    ~Transaction();

    Result commit();

private:
    explicit Transaction(SqlConnection& connection) : connection_(&connection) {}

    SqlConnection* connection_;  // none once committed or rolled back
};

}  // namespace bagquote
