/*
 * Chooses the register store for a location: a PostgreSQL store given the URL and its shown name,
 * otherwise a SQLite store on the path. busyTimeout serves as each store's lock or busy timeout.
 */
#include "register/store/postgres_store.h"
#include "register/store/register_store.h"
#include "register/store/sqlite_store.h"

namespace bagquote {

std::unique_ptr<RegisterStore> makeRegisterStore(const RegisterLocation& location,
                                                 std::chrono::milliseconds busyTimeout) {
    if (location.kind == RegisterLocation::Kind::postgresql) {
        return std::make_unique<PostgresRegisterStore>(location.target, location.shownName,
                                                       busyTimeout);
    }
    return std::make_unique<SqliteRegisterStore>(location.target, busyTimeout);
}

}  // namespace bagquote
