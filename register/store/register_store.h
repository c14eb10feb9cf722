#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "register/register_fault.h"
#include "register/register_location.h"
#include "register/sql/sql_connection.h"

namespace bagquote {

// Where a register's database is and how it is reached: a SQLite file or a PostgreSQL database.
// Either gives a connection to a register of this program's version, having refused what is
// no register or a newer one and brought an older one up to date. Faults say all: what failed,
// the register's name and the cause.
class RegisterStore {
public:
    virtual ~RegisterStore() = default;
    RegisterStore(const RegisterStore&) = delete;
    RegisterStore& operator=(const RegisterStore&) = delete;

    // The connection to read from; none, and no fault, while there is no register yet.
    virtual Outcome<SqlConnection*> forReading() = 0;
    // The connection to write to, the register made first where there is none.
    virtual Outcome<SqlConnection*> forWriting() = 0;

protected:
    RegisterStore() = default;
};

std::unique_ptr<RegisterStore> makeRegisterStore(const RegisterLocation& location,
                                                 std::chrono::milliseconds busyTimeout);

// Brings the register on a connection to this version: refuses what is no register and a newer
// one, upgrades an older one in one transaction and, with `create`, makes an empty database a
// register. False, and no fault, for an empty database without `create`.
Outcome<bool> prepareRegister(SqlConnection& connection, const std::string& name, bool create);

}  // namespace bagquote
