#pragma once

#include <cstdint>
#include <string_view>

#include "register/register_fault.h"
#include "register/sql/sql_connection.h"

namespace bagquote {

// The version of the register's tables that this program reads and writes. A register of an
// older version is brought up to it in one transaction; a newer one is left alone.
inline constexpr int kRegisterSchemaVersion = 2;

// How a SQLite file says it is a register: its header's application id ("BQRG"), beside its
// user version, which is the schema's version.
inline constexpr std::int32_t kSqliteApplicationId = 0x42515247;
// How a PostgreSQL schema says it is a register: the one row of its register_meta table.
inline constexpr std::string_view kPostgresqlApplication = "bagquote quote register";

enum class SchemaState {
    none,     // nothing there yet: an empty database, which a first save makes a register
    older,    // a register of an older version
    current,  // a register of this version
    newer,    // a register of a newer version
    foreign,  // something else
};

struct SchemaReading {
    SchemaState state = SchemaState::none;
    int version = 0;
};

// What the connection's database holds, read without writing anything.
Outcome<SchemaReading> readSchema(SqlConnection& connection);

// Inside a transaction that writes: makes the register's tables from nothing (version 0), or
// brings an older version up to date step by step, and sets the version.
Result buildSchema(SqlConnection& connection, int fromVersion);

}  // namespace bagquote
