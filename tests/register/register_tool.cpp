// A helper of the register's program tests, which a shell drives:
//   register_tool save-loop REGISTER COUNT CUSTOMER [PAUSE_MS]
//       saves COUNT quotes one after another, PAUSE_MS milliseconds apart (default 0), printing
//       each number as soon as its save has returned; a save that fails is said on stderr and
//       the loop goes on (exit 1 at the end)
//   register_tool hold-lock REGISTER SECONDS
//       holds the SQLite file's write lock for SECONDS, having printed "locked"
//   register_tool numbers REGISTER      every number in the register, one a line
//   register_tool integrity REGISTER    SQLite's integrity check of the file: "ok" or its faults
//   register_tool set-version REGISTER N  writes N as the SQLite file's schema version

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>

#include "engine/prices/built_in_price_book.h"
#include "register/quote_register.h"
#include "register/register_clock.h"
#include "register/sql/sqlite_connection.h"

namespace bagquote {
namespace {

bool writeLine(const std::string& text) {
    const std::string line = text + "\n";
    return ::write(STDOUT_FILENO, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

int saveLoop(const std::string& name, long count, const std::string& customer,
             std::chrono::milliseconds pause) {
    QuoteRegister quotes(registerLocationOf(name));
    const PriceBook book = builtInPriceBook();
    const auto stored = std::make_shared<const StoredPriceBook>(storedPriceBook(book));
    int exitCode = 0;
    for (long index = 0; index < count; ++index) {
        MemoryForm form;
        form.setText(TextField::quantity, std::to_string(1000 + index));
        Outcome<std::string> number = quotes.save(
            quoteToSave(form, book, stored, {customer, "", std::to_string(index)}), registerNow());
        if (number) {
            if (!writeLine(*number)) return 1;
        } else {
            std::cerr << "save " << index << ": " << number.fault().message << std::endl;
            exitCode = 1;
        }
        std::this_thread::sleep_for(pause);
    }
    return exitCode;
}

int numbers(const std::string& name) {
    QuoteRegister quotes(registerLocationOf(name));
    ListPage page;
    page.descending = false;
    page.limit = 5000;
    for (;;) {
        Outcome<std::vector<QuoteRecord>> records = quotes.list({}, page);
        if (!records) {
            std::cerr << records.fault().message << '\n';
            return 1;
        }
        std::string text;
        for (const QuoteRecord& record : *records) text += record.number + "\n";
        std::cout << text;
        if (records->size() < page.limit) return std::cout.flush() ? 0 : 1;
        page.after = records->back().position();
    }
}

int sqliteStatement(const std::string& path, const std::string& sql) {
    auto connection =
        SqliteConnection::open(path, SqliteOpening::readWrite, std::chrono::milliseconds{5000});
    if (!connection) {
        std::cerr << connection.fault().message << '\n';
        return 1;
    }
    auto rows = (*connection)->run(sql, {});
    if (!rows) {
        std::cerr << rows.fault().message << '\n';
        return 1;
    }
    for (const SqlRow& row : *rows) std::cout << textOf(row[0]) << '\n';
    return 0;
}

int holdLock(const std::string& path, int seconds) {
    auto connection =
        SqliteConnection::open(path, SqliteOpening::readWrite, std::chrono::milliseconds{5000});
    if (!connection || !(*connection)->run("BEGIN IMMEDIATE", {})) {
        std::cerr << "cannot lock " << path << '\n';
        return 1;
    }
    if (!writeLine("locked")) return 1;
    std::this_thread::sleep_for(std::chrono::seconds{seconds});
    return (*connection)->run("ROLLBACK", {}) ? 0 : 1;
}

}  // namespace
}  // namespace bagquote

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string_view mode =
        arguments.empty() ? std::string_view{} : std::string_view(arguments[0]);
    if (mode == "save-loop" && (arguments.size() == 4 || arguments.size() == 5)) {
        const std::chrono::milliseconds pause{arguments.size() == 5 ? std::stol(arguments[4]) : 0};
        return bagquote::saveLoop(arguments[1], std::stol(arguments[2]), arguments[3], pause);
    }
    if (mode == "hold-lock" && arguments.size() == 3) {
        return bagquote::holdLock(arguments[1], std::stoi(arguments[2]));
    }
    if (mode == "numbers" && arguments.size() == 2) return bagquote::numbers(arguments[1]);
    if (mode == "integrity" && arguments.size() == 2) {
        return bagquote::sqliteStatement(arguments[1], "PRAGMA integrity_check");
    }
    if (mode == "set-version" && arguments.size() == 3) {
        return bagquote::sqliteStatement(
            arguments[1], "PRAGMA user_version = " + std::to_string(std::stoi(arguments[2])));
    }
    std::cerr << "usage: register_tool save-loop|hold-lock|numbers|integrity|set-version ...\n";
    return 2;
}
