/*
 * Runs the register's subcommands. runRegister parses the arguments after "register", answers
 * --help with the usage, then opens the named register and hands it to one of the command
 * functions. A parse error and a register that cannot be opened both end with kExitUsageError. The
 * help text is the fixed command summary followed by limits read from the register's own tables,
 * so the lengths it states are the ones kDetailTextRows holds.
 */
#include "cli/register/run_register.h"

#include <memory>

#include "cli/cli_messages.h"
#include "cli/exit_codes.h"
#include "cli/register/register_access.h"
#include "cli/register/register_commands.h"
#include "register/register_clock.h"

namespace bagquote {
namespace {

// Printed for --help, with registerLimits appended.
constexpr std::string_view kRegisterUsage =
    "The quote register (--register PATH|URL, else $BAGQUOTE_REGISTER, else\n"
    "$XDG_DATA_HOME/bagquote/register.sqlite3; a postgresql:// URL names a PostgreSQL database):\n"
    "  bagquote-cli [options] --save [--customer T] [--contact T] [--note T]\n"
    "      saves the quote (or the quote of --letter) and prints the line 报价编号：NUMBER\n"
    "      (with --json the member \"number\")\n"
    "  bagquote-cli register list [--customer T] [--status S] [--from DATE] [--to DATE] [--json]\n"
    "      the saved quotes, newest first: a table, or one JSON object a line; --customer\n"
    "      matches a part of the name (ASCII letters in any case), --status is draft, sent,\n"
    "      won, lost, cancelled or expired, dates are YYYY-MM-DD, local, inclusive\n"
    "  bagquote-cli register show NUMBER [--json | --letter FILE]\n"
    "      the quote as it was saved, with its book, its report and its history; or its letter\n"
    "      again, with the number as its reference\n"
    "  bagquote-cli register requote NUMBER|--open [--prices FILE] [--save] [--json]\n"
    "      quotes again with the book in use (or FILE): old and new unit price and order total\n"
    "      and the change, a quote a line; --open takes every draft or sent quote that no\n"
    "      revision replaces; --save saves each as its next revision (NUMBER-r2, -r3, ...)\n"
    "  bagquote-cli register status NUMBER draft|sent|won|lost|cancelled [--reason T]\n"
    "  bagquote-cli register export [list's filters] [--output FILE]\n"
    "      the list as CSV, UTF-8 with a byte-order mark, as spreadsheets expect\n";

// The limits of the texts and of waiting, from where the register sets them.
std::string registerLimits() {
    std::string limits = "Longest texts, in characters:";
    for (const DetailTextRow& row : kDetailTextRows) {
        // Each detail text adds " --name N". The reason row ends its entry with ";\n" and every
        // other row with ",", so the list reads as one sentence when reason is the last row.
        limits += " --" + std::string(row.name) + " " + std::to_string(row.maxCharacters);
        limits += row.text == DetailText::reason ? ";\n" : ",";
    }
    limits +=
        "control characters and bytes that are not UTF-8 are refused (exit 2). An unknown number\n"
        "is exit 2; a register that cannot be read or written (held by another program longer\n"
        "than " +
        std::to_string(kDefaultBusyTimeout.count() / 1000) +
        " s, a full disk, a server that is down) exit 1; a file that is no register, or\n"
        "a register of a newer version, exit 2 and is left as it is. No password is ever shown.\n"
        "\n";
    return limits;
}

int changeStatus(QuoteRegister& quotes, const RegisterRequest& request, std::ostream& out,
                 std::ostream& err) {
    Result changed =
        quotes.changeStatus(*request.number, request.status, request.reason, registerNow());
    // A failed change is reported through reportRegisterFault, whose exit code is returned;
    // nothing goes to `out`.
    if (!changed) return reportRegisterFault(changed.fault(), err);
    // On success there is one line: the number, a colon and the new status word.
    out << *request.number << ": " << statusRow(request.status).word << '\n';
    return kExitDone;
}

}  // namespace

std::string registerUsage() { return std::string(kRegisterUsage) + registerLimits(); }

int runRegister(std::span<const std::string_view> arguments,
                std::optional<std::string> registerName, std::ostream& out, std::ostream& err) {
    const RegisterParse parse = parseRegisterArguments(arguments, std::move(registerName));
    if (!parse.error.empty()) {
        // A parse error gets the same hint as the main command line and the usage-error exit code.
        writeMessage(err, {parse.error, "\nTry 'bagquote-cli --help'."});
        return kExitUsageError;
    }
    const RegisterRequest& request = parse.request;
    if (request.help) {
        out << registerUsage();
        return kExitDone;
    }
    // The register is opened only after help is ruled out, so --help works without one.
    const std::unique_ptr<QuoteRegister> quotes = openNamedRegister(request.registerName, err);
    // openNamedRegister is handed `err` for its own message; here only the exit code is chosen.
    if (!quotes) return kExitUsageError;
    switch (request.command) {
        case RegisterCommand::list: return listQuotes(*quotes, request, out, err);
        case RegisterCommand::show: return showQuote(*quotes, request, out, err);
        case RegisterCommand::requote: return requoteQuotes(*quotes, request, out, err);
        case RegisterCommand::status: return changeStatus(*quotes, request, out, err);
        case RegisterCommand::exportCsv: return exportQuotes(*quotes, request, out, err);
    }
    // Reached only for a command value outside the five cases.
    return kExitUsageError;
}

}  // namespace bagquote
