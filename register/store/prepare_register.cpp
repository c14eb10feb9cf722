/*
 * Checks a register's schema version on a connection and makes or upgrades the register.
 * prepareRegister first reads the schema outside any transaction and returns at once for a
 * current, newer or foreign one. For none (with create) or older, it calls build. build opens a
 * writing transaction, takes an advisory lock on PostgreSQL and reads the schema again, since
 * another program may have done the work meanwhile.
 */
#include <array>

#include "register/schema/register_schema.h"
#include "register/store/register_store.h"
#include "register/store/transaction.h"

namespace bagquote {
namespace {

// Holds other programs that would make or upgrade the same PostgreSQL register meanwhile
// (SQLite's BEGIN IMMEDIATE does so by itself); released with the transaction.
constexpr std::int64_t kSchemaLockKey = kSqliteApplicationId;

// Called only for newer or foreign readings. Any state other than newer is reported as not a
// register.
RegisterFault refusal(const SchemaReading& reading, const std::string& name) {
    if (reading.state == SchemaState::newer) {
        return {FaultKind::newerVersion,
                "the register " + name +
                    " was made by a newer version of bagquote (register "
                    "version " +
                    std::to_string(reading.version) + ", this one reads up to " +
                    std::to_string(kRegisterSchemaVersion) + "); it is left as it is"};
    }
    return {FaultKind::notARegister, name + " is not a quote register"};
}

RegisterFault failed(const std::string& doing, const std::string& name, RegisterFault cause) {
    cause.message = doing + " the register " + name + ": " + cause.message;
    return cause;
}

// Makes or upgrades the register found as `found`, checking again under the lock what another
// program may have done meanwhile.
Result build(SqlConnection& connection, const std::string& name, const SchemaReading& found) {
    const bool making = found.state == SchemaState::none;
    const std::string doing = making ? "cannot make" : "cannot upgrade";
    // For an upgrade, the shown name adds the version found, for example "reg from version 3".
    const std::string shownName =
        making ? name : name + " from version " + std::to_string(found.version);
    Outcome<Transaction> transaction = Transaction::forWriting(connection);
    if (!transaction) return failed(doing, shownName, transaction.fault());
    if (connection.dialect() == SqlDialect::postgresql) {
        const std::array<SqlValue, 1> key{kSchemaLockKey};
        Outcome<std::vector<SqlRow>> locked =
            connection.run("SELECT pg_advisory_xact_lock(?)", key);
        if (!locked) return failed(doing, shownName, locked.fault());
    }
    Outcome<SchemaReading> reading = readSchema(connection);
    if (!reading) return failed(doing, shownName, reading.fault());
    // Another program brought the register up to date between the two reads, so the empty
    // transaction is committed and the call succeeds.
    if (reading->state == SchemaState::current) return transaction->commit();
    if (reading->state == SchemaState::newer || reading->state == SchemaState::foreign) {
        return refusal(*reading, name);
    }
    // buildSchema starts from the version read under the lock, not from the earlier reading.
    if (Result built = buildSchema(connection, reading->version); !built) {
        return failed(doing, shownName, built.fault());
    }
    if (Result committed = transaction->commit(); !committed) {
        return failed(doing, shownName, committed.fault());
    }
    return Done{};
}

}  // namespace

Outcome<bool> prepareRegister(SqlConnection& connection, const std::string& name, bool create) {
    Outcome<SchemaReading> reading = readSchema(connection);
    if (!reading) {
        // A notARegister fault from readSchema is given the name, with its own message kept in
        // brackets. Other faults become "cannot open" faults.
        if (reading.fault().kind == FaultKind::notARegister) {
            return RegisterFault{FaultKind::notARegister, name + " is not a quote register (" +
                                                              reading.fault().message + ")"};
        }
        return failed("cannot open", name, reading.fault());
    }
    switch (reading->state) {
        case SchemaState::current: return true;
        case SchemaState::newer:
        case SchemaState::foreign: return refusal(*reading, name);
        case SchemaState::none:
            // An empty database without create gives false, no fault and no write.
            if (!create) return false;
            break;
        case SchemaState::older: break;
    }
    if (Result built = build(connection, name, *reading); !built) return built.fault();
    return true;
}

}  // namespace bagquote
