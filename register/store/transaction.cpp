#include "register/store/transaction.h"

namespace bagquote {
namespace {

constexpr DialectSql kBeginWriting{"BEGIN IMMEDIATE", "BEGIN"};
constexpr DialectSql kBeginReading{"BEGIN", "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"};

}  // namespace

Outcome<Transaction> Transaction::forWriting(SqlConnection& connection) {
    Outcome<std::vector<SqlRow>> begun = connection.run(kBeginWriting.in(connection.dialect()), {});
    if (!begun) return begun.fault();
    return Transaction(connection);
}

Outcome<Transaction> Transaction::forReading(SqlConnection& connection) {
    Outcome<std::vector<SqlRow>> begun = connection.run(kBeginReading.in(connection.dialect()), {});
    if (!begun) return begun.fault();
    return Transaction(connection);
}

Transaction::Transaction(Transaction&& other) noexcept : connection_(other.connection_) {
    other.connection_ = nullptr;
}

Transaction::~Transaction() {
    // Nothing of the change stays; a failure here leaves the database's own rollback to happen
    // when the connection ends.
    if (connection_ != nullptr) (void)connection_->run("ROLLBACK", {});
}

Result Transaction::commit() {
    SqlConnection* connection = connection_;
    connection_ = nullptr;
    Outcome<std::vector<SqlRow>> committed = connection->run("COMMIT", {});
    if (!committed) {
        // A commit that failed may leave the transaction open (SQLite when busy).
        (void)connection->run("ROLLBACK", {});
        return committed.fault();
    }
    return Done{};
}

}  // namespace bagquote
