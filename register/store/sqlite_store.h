#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "register/sql/sqlite_connection.h"
#include "register/store/register_store.h"

namespace bagquote {

// A register in a SQLite file: made on the first save, whole or not at all, with mode 0600, in
// write-ahead-log mode, every commit synced to the disk (synchronous=FULL). A file is read by
// SQLite only once its header says it is a register: anything else is refused unopened.
class SqliteRegisterStore final : public RegisterStore {
public:
    SqliteRegisterStore(std::string path, std::chrono::milliseconds busyTimeout);

    Outcome<SqlConnection*> forReading() override;
    Outcome<SqlConnection*> forWriting() override;

private:
    // Opens the file when there is one; false when there is none.
    Outcome<bool> openExisting();
    Result create();

    std::string path_;
    std::chrono::milliseconds busyTimeout_;
    std::unique_ptr<SqliteConnection> connection_;
    bool writable_ = false;  // checked, and in write-ahead-log mode
};

}  // namespace bagquote
