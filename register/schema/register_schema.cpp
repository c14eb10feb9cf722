/*
 * Reads which version of the register's schema a SQLite file or PostgreSQL database holds, and
 * builds or upgrades it to the current one. A SQLite register is known by its header's application
 * id and keeps its version in user_version. A PostgreSQL register keeps both in a one-row
 * register_meta table in the program's schema. buildSchema marks an empty database as a register
 * when it starts from version 0, runs the schema steps from that version on in order, records the
 * current version, and stops at the first fault.
 */
#include "register/schema/register_schema.h"

#include <array>
#include <string>

#include "register/schema/schema_steps.h"
#include "register/sql/postgres_connection.h"

namespace bagquote {
namespace {

SchemaReading readingOf(int version) {
    if (version < kRegisterSchemaVersion) return {SchemaState::older, version};
    if (version > kRegisterSchemaVersion) return {SchemaState::newer, version};
    return {SchemaState::current, version};
}

Outcome<std::int64_t> singleInteger(SqlConnection& connection, std::string_view sql) {
    Outcome<std::vector<SqlRow>> rows = connection.run(sql, {});
    if (!rows) return rows.fault();
    // No row, or a row with no column, reads as 0.
    if (rows->empty() || rows->front().empty()) return std::int64_t{0};
    return integerOf(rows->front()[0]);
}

// A SQLite file: the header's application id and user version, and whether it holds anything.
Outcome<SchemaReading> readSqliteSchema(SqlConnection& connection) {
    const Outcome<std::int64_t> application = singleInteger(connection, "PRAGMA application_id");
    if (!application) return application.fault();
    const Outcome<std::int64_t> version = singleInteger(connection, "PRAGMA user_version");
    if (!version) return version.fault();
    const Outcome<std::int64_t> objects =
        singleInteger(connection, "SELECT count(*) FROM sqlite_master");
    if (!objects) return objects.fault();
    // With the program's id, the version alone decides. A header with id and version both zero and
    // no objects is a new, empty file and gives the default reading.
    if (*application == kSqliteApplicationId) return readingOf(static_cast<int>(*version));
    if (*application == 0 && *version == 0 && *objects == 0) return SchemaReading{};
    // Anything else, including a version set without the program's id, is another program's file.
    return SchemaReading{SchemaState::foreign, 0};
}

// A PostgreSQL database: the register's schema, empty or missing until the first save, and in
// it the row that says it is a register of a version.
Outcome<SchemaReading> readPostgresqlSchema(SqlConnection& connection) {
    const std::string schema(PostgresConnection::kSchema);
    // The schema name is bound for nspname, and the qualified table name for to_regclass.
    const std::array<SqlValue, 2> names{schema, schema + ".register_meta"};
    Outcome<std::vector<SqlRow>> found = connection.run(
        "SELECT (SELECT count(*) FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
        " WHERE n.nspname = ?), to_regclass(?) IS NOT NULL",
        names);
    if (!found) return found.fault();
    const std::int64_t objects = integerOf(found->front()[0]);
    // The IS NOT NULL test comes back as PostgreSQL's text for a boolean, "t" when true.
    const bool hasMeta = textOf(found->front()[1]) == "t";
    // Without register_meta, a schema holding nothing (or none at all, counted as 0) is empty, and
    // one holding other objects is foreign.
    if (!hasMeta) return SchemaReading{objects == 0 ? SchemaState::none : SchemaState::foreign, 0};
    Outcome<std::vector<SqlRow>> meta =
        connection.run("SELECT application, schema_version FROM register_meta", {});
    if (!meta) return meta.fault();
    // Zero rows, several rows or another application's name all mean the table is not this
    // register's.
    if (meta->size() != 1 || textOf(meta->front()[0]) != kPostgresqlApplication) {
        return SchemaReading{SchemaState::foreign, 0};
    }
    return readingOf(static_cast<int>(integerOf(meta->front()[1])));
}

Result runAll(SqlConnection& connection, std::span<const DialectSql> statements) {
    for (const DialectSql& statement : statements) {
        // Each step statement is run in the text for the connection's own dialect.
        Outcome<std::vector<SqlRow>> done = connection.run(statement.in(connection.dialect()), {});
        if (!done) return done.fault();
    }
    return Done{};
}

// What marks an empty database as a register, before the first step.
Result markAsRegister(SqlConnection& connection) {
    // For SQLite only the header's id is set here; the version is written later by setVersion.
    if (connection.dialect() == SqlDialect::sqlite) {
        // A pragma takes no bound value; the id is the program's own number.
        const std::string pragma =
            "PRAGMA application_id = " + std::to_string(kSqliteApplicationId);
        Outcome<std::vector<SqlRow>> done = connection.run(pragma, {});
        if (!done) return done.fault();
        return Done{};
    }
    const std::array<SqlValue, 1> application{std::string(kPostgresqlApplication)};
    // The schema's name is the program's own, never a user's text.
    const std::string createSchema =
        "CREATE SCHEMA IF NOT EXISTS " + std::string(PostgresConnection::kSchema);
    for (const std::string_view statement :
         {std::string_view(createSchema),
          std::string_view("CREATE TABLE register_meta (application TEXT NOT NULL,"
                           " schema_version INTEGER NOT NULL)")}) {
        Outcome<std::vector<SqlRow>> done = connection.run(statement, {});
        if (!done) return done.fault();
    }
    // The row starts at version 0 so that setVersion's UPDATE has a row to change.
    Outcome<std::vector<SqlRow>> row = connection.run(
        "INSERT INTO register_meta (application, schema_version) VALUES (?, 0)", application);
    if (!row) return row.fault();
    return Done{};
}

Result setVersion(SqlConnection& connection, int version) {
    if (connection.dialect() == SqlDialect::sqlite) {
        // A pragma takes no bound value; the version is the program's own number.
        const std::string pragma = "PRAGMA user_version = " + std::to_string(version);
        Outcome<std::vector<SqlRow>> done = connection.run(pragma, {});
        if (!done) return done.fault();
        return Done{};
    }
    const std::array<SqlValue, 1> value{std::int64_t{version}};
    Outcome<std::vector<SqlRow>> done =
        connection.run("UPDATE register_meta SET schema_version = ?", value);
    if (!done) return done.fault();
    return Done{};
}

}  // namespace

Outcome<SchemaReading> readSchema(SqlConnection& connection) {
    return connection.dialect() == SqlDialect::sqlite ? readSqliteSchema(connection)
                                                      : readPostgresqlSchema(connection);
}

Result buildSchema(SqlConnection& connection, int fromVersion) {
    // Only a register built from nothing is marked; an older one already holds its mark.
    if (fromVersion == 0) {
        if (Result marked = markAsRegister(connection); !marked) return marked;
    }
    const std::span<const SchemaStep> steps = schemaSteps();
    // Starts at index fromVersion, so a register at version 2 skips the first two steps and runs
    // the rest in order.
    for (std::size_t step = static_cast<std::size_t>(fromVersion); step < steps.size(); ++step) {
        if (Result done = runAll(connection, steps[step].statements); !done) return done;
        // A step's fill, where it has one, runs after its statements.
        if (steps[step].fill != nullptr) {
            if (Result filled = steps[step].fill(connection); !filled) return filled;
        }
    }
    // The version is written last, and only when every step and fill has succeeded.
    return setVersion(connection, kRegisterSchemaVersion);
}

}  // namespace bagquote
