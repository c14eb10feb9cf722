#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "register/sql/postgres_connection.h"
#include "register/store/register_store.h"

namespace bagquote {

// A register in a PostgreSQL database, shared by a sales team: its tables in the schema
// "bagquote", made on the first save. A server that cannot be reached is tried again at the next
// use; a connection lost meanwhile is made again.
class PostgresRegisterStore final : public RegisterStore {
public:
    PostgresRegisterStore(std::string url, std::string shownName,
                          std::chrono::milliseconds lockTimeout);

    Outcome<SqlConnection*> forReading() override;
    Outcome<SqlConnection*> forWriting() override;

private:
    Outcome<SqlConnection*> connected(bool create);

    std::string url_;
    std::string shownName_;  // the URL without its password
    std::chrono::milliseconds lockTimeout_;
    std::unique_ptr<PostgresConnection> connection_;
    bool prepared_ = false;
};

}  // namespace bagquote
