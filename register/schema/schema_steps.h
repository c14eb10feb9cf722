#pragma once

#include <array>
#include <span>

#include "register/register_fault.h"
#include "register/sql/sql_connection.h"

namespace bagquote {

// One step of the register's tables from one version to the next: statements, then what they
// cannot do themselves, in the same transaction.
struct SchemaStep {
    std::span<const DialectSql> statements;
    Result (*fill)(SqlConnection& connection);  // none when the statements are all
};

// The steps, the first making version 1 from nothing, each next one the version after.
std::span<const SchemaStep> schemaSteps();

}  // namespace bagquote
