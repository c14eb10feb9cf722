/*
 * Wraps a libpq connection as a SqlConnection: connect builds the session, and run numbers the
 * placeholders and hands the statement to send, which binds every value as a text parameter and
 * turns the text result into rows. Passwords from the URL and from libpq's password file are kept
 * in secrets_, so that cleaned can strip them from every fault message. A lost connection is reset
 * before the next statement, and setUpSession then applies the search path, lock timeout and
 * encoding again, because a new session lacks them.
 */
#include "register/sql/postgres_connection.h"

#include <libpq-fe.h>

#include <array>
#include <memory>

namespace bagquote {
namespace {

// Lets a unique_ptr own a PGresult, so every path out of send clears it with PQclear.
struct ResultCloser {
    void operator()(PGresult* result) const { PQclear(result); }
};
using ResultHandle = std::unique_ptr<PGresult, ResultCloser>;

// The server's notices ("schema already exists, skipping") are no business of the user's.
void ignoreNotice(void*, const char*) {}

// How long a connection is tried for, unless the URL says otherwise.
constexpr std::string_view kConnectTimeoutSeconds = "10";

// Sorts a SQLSTATE into a fault kind; its first two characters are the code's class, so the
// prefixes cover whole classes, and any code not listed, or the empty text given when the server
// sent none, becomes failed.
FaultKind faultKindOf(std::string_view state) {
    if (state == "25006" || state == "42501") return FaultKind::readOnly;
    if (state == "53100") return FaultKind::full;
    if (state == "53300" || state == "55P03" || state == "57014" || state == "40P01" ||
        state == "40001") {
        return FaultKind::busy;
    }
    if (state == "3D000" || state == "3F000" || state.starts_with("28") ||
        state.starts_with("08")) {
        return FaultKind::cannotOpen;
    }
    return FaultKind::failed;
}

// The passwords a URL holds, as written and as libpq reads them, to be kept out of messages.
std::vector<std::string> secretsOf(const std::string& url) {
    std::vector<std::string> secrets;
    char* error = nullptr;
    // PQconninfoParse reads the URL as libpq will and gives the decoded password; on a parse
    // failure it returns null and may set error, which is freed either way.
    if (PQconninfoOption* options = PQconninfoParse(url.c_str(), &error)) {
        for (PQconninfoOption* option = options; option->keyword != nullptr; ++option) {
            if (std::string_view(option->keyword) == "password" && option->val != nullptr &&
                *option->val != '\0') {
                secrets.emplace_back(option->val);
            }
        }
        PQconninfoFree(options);
    }
    PQfreemem(error);
    // As written: percent-encoded in the user information or a parameter.
    const std::size_t schemeEnd = url.find("://");
    // The last '@' before any '?' ends the user information; with no '?', find gives npos and
    // rfind searches the whole URL.
    const std::size_t at = url.rfind('@', url.find('?'));
    if (schemeEnd != std::string::npos && at != std::string::npos && at > schemeEnd) {
        const std::size_t colon = url.find(':', schemeEnd + 3);
        if (colon < at) secrets.push_back(url.substr(colon + 1, at - colon - 1));
    }
    // Each password= parameter's raw value runs up to the next '&' or to the URL's end.
    for (std::size_t start = url.find("password="); start != std::string::npos;
         start = url.find("password=", start + 1)) {
        const std::size_t valueStart = start + 9;
        secrets.push_back(url.substr(valueStart, url.find('&', valueStart) - valueStart));
    }
    // An empty secret would match at every position in cleaned, so empty ones are dropped.
    std::erase_if(secrets, [](const std::string& secret) { return secret.empty(); });
    return secrets;
}

}  // namespace

// Walks the text once, remembering the open quote character; a doubled quote inside a literal
// closes and reopens it, so in 'it''s ?' the mark stays literal, while SELECT ?, ? becomes SELECT
// $1, $2.
std::string numberedPlaceholders(std::string_view sql) {
    std::string numbered;
    numbered.reserve(sql.size() + 16);
    int count = 0;
    char quote = '\0';
    for (const char c : sql) {
        if (quote != '\0') {
            if (c == quote) quote = '\0';
            numbered += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            numbered += c;
        } else if (c == '?') {
            numbered += '$' + std::to_string(++count);
        } else {
            numbered += c;
        }
    }
    return numbered;
}

Outcome<std::unique_ptr<PostgresConnection>> PostgresConnection::connect(
    const std::string& url, std::chrono::milliseconds lockTimeout) {
    // Later entries win over earlier ones, and the URL's own over those before it.
    const std::string timeout(kConnectTimeoutSeconds);
    // With expand_dbname set to 1 below, the URL given as dbname is parsed into its own
    // parameters: a URL with connect_timeout=3 waits 3 seconds, not 10.
    const std::array<const char*, 4> keywords{"connect_timeout", "fallback_application_name",
                                              "dbname", nullptr};
    const std::array<const char*, 4> values{timeout.c_str(), "bagquote", url.c_str(), nullptr};
    PGconn* connection = PQconnectdbParams(keywords.data(), values.data(), 1);
    if (connection == nullptr) return RegisterFault{FaultKind::failed, "out of memory"};
    // Wrapped before the status is checked, so the destructor calls PQfinish on a failed
    // connection too, and connectionFault can clean the message of the URL's passwords.
    std::unique_ptr<PostgresConnection> wrapped(
        new PostgresConnection(connection, secretsOf(url), lockTimeout));
    if (PQstatus(connection) != CONNECTION_OK) return wrapped->connectionFault();
    // A password libpq found in the password file is as secret as one in the URL.
    if (const char* password = PQpass(connection); password != nullptr && *password != '\0') {
        wrapped->secrets_.emplace_back(password);
    }
    if (Result setUp = wrapped->setUpSession(); !setUp) return setUp.fault();
    return wrapped;
}

PostgresConnection::PostgresConnection(pg_conn* connection, std::vector<std::string> secrets,
                                       std::chrono::milliseconds lockTimeout)
    : connection_(connection), secrets_(std::move(secrets)), lockTimeout_(lockTimeout) {
    PQsetNoticeProcessor(connection_, ignoreNotice, nullptr);
}

PostgresConnection::~PostgresConnection() { PQfinish(connection_); }

// With false, set_config keeps each setting for the session rather than the transaction; the
// values are bound as parameters, and a lockTimeout of 5 seconds becomes 5000ms.
Result PostgresConnection::setUpSession() {
    const std::array<SqlValue, 3> settings{
        std::string(kSchema), std::to_string(lockTimeout_.count()) + "ms", std::string("UTF8")};
    Outcome<std::vector<SqlRow>> set = send(
        "SELECT set_config('search_path', $1, false), set_config('lock_timeout', $2, false), "
        "set_config('client_encoding', $3, false)",
        settings);
    if (!set) return set.fault();
    return Done{};
}

// PQreset opens a new session with the same parameters, which loses the session settings, so they
// are applied again.
Result PostgresConnection::reconnect() {
    PQreset(connection_);
    if (PQstatus(connection_) != CONNECTION_OK) return connectionFault();
    return setUpSession();
}

std::string PostgresConnection::cleaned(std::string text) const {
    for (const std::string& secret : secrets_) {
        // Searching again from at+3 steps past the *** just written, so a replacement is never
        // matched again.
        for (std::size_t at = text.find(secret); at != std::string::npos;
             at = text.find(secret, at + 3)) {
            text.replace(at, secret.size(), "***");
        }
    }
    // libpq's messages run over several lines, with tabs; a message is one line.
    std::string line;
    // Runs of spaces, tabs and line breaks become one space and trailing ones go, so "a\n\tb\n"
    // becomes "a b".
    for (const char c : text) {
        const bool blank = c == '\n' || c == '\r' || c == '\t' || c == ' ';
        if (!blank) {
            line += c;
        } else if (!line.empty() && line.back() != ' ') {
            line += ' ';
        }
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

RegisterFault PostgresConnection::connectionFault() const {
    return {FaultKind::cannotOpen, cleaned(PQerrorMessage(connection_))};
}

RegisterFault PostgresConnection::statementFault(const pg_result* result) const {
    // A lost connection or a missing result carries no SQLSTATE, so the connection's own message
    // is used; otherwise the primary message is preferred over the full one, which spans several
    // lines.
    if (PQstatus(connection_) != CONNECTION_OK || result == nullptr) {
        return {FaultKind::failed, cleaned(PQerrorMessage(connection_))};
    }
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    const char* message = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
    const std::string cause = message != nullptr ? message : PQresultErrorMessage(result);
    return {faultKindOf(state != nullptr ? state : ""), cleaned(cause)};
}

Outcome<std::vector<SqlRow>> PostgresConnection::send(const std::string& sql,
                                                      std::span<const SqlValue> values) {
    // texts is sized before any pointer into it is taken, so no reallocation moves the strings
    // that parameters points at; a NULL value leaves its pointer null, which libpq sends as SQL
    // NULL.
    std::vector<std::string> texts(values.size());
    std::vector<const char*> parameters(values.size(), nullptr);
    for (std::size_t index = 0; index < values.size(); ++index) {
        if (std::holds_alternative<std::monostate>(values[index])) continue;
        texts[index] = textOf(values[index]);
        parameters[index] = texts[index].c_str();
    }
    // No parameter types or formats are given, so the server infers the types and every value goes
    // and comes back as text; integerOf therefore reads integers from texts.
    const ResultHandle result(PQexecParams(connection_, sql.c_str(),
                                           static_cast<int>(values.size()), nullptr,
                                           parameters.data(), nullptr, nullptr, 0));
    const ExecStatusType status = PQresultStatus(result.get());
    if (result == nullptr || (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)) {
        return statementFault(result.get());
    }
    std::vector<SqlRow> rows(static_cast<std::size_t>(PQntuples(result.get())));
    const int columns = PQnfields(result.get());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row].reserve(static_cast<std::size_t>(columns));
        const int index = static_cast<int>(row);
        for (int column = 0; column < columns; ++column) {
            // PQgetvalue gives an empty text for a NULL, so only PQgetisnull tells NULL apart from
            // an empty string.
            if (PQgetisnull(result.get(), index, column)) {
                rows[row].emplace_back(std::monostate{});
            } else {
                rows[row].emplace_back(std::string(
                    PQgetvalue(result.get(), index, column),
                    static_cast<std::size_t>(PQgetlength(result.get(), index, column))));
            }
        }
    }
    return rows;
}

Outcome<std::vector<SqlRow>> PostgresConnection::run(std::string_view sql,
                                                     std::span<const SqlValue> values) {
    if (PQstatus(connection_) != CONNECTION_OK) {
        if (Result again = reconnect(); !again) return again.fault();
    }
    // Read before sending: only a statement sent outside a transaction is sent again, because
    // inside one the lost connection took the transaction's earlier statements with it.
    const bool outsideTransaction = PQtransactionStatus(connection_) == PQTRANS_IDLE;
    const std::string numbered = numberedPlaceholders(sql);
    Outcome<std::vector<SqlRow>> outcome = send(numbered, values);
    // A failure on a live connection belongs to the statement and is returned as it is; only a
    // connection lost during the send leads to one reconnect and one more send.
    if (!outcome && outsideTransaction && PQstatus(connection_) != CONNECTION_OK) {
        if (Result again = reconnect(); !again) return again.fault();
        outcome = send(numbered, values);
    }
    return outcome;
}

}  // namespace bagquote
