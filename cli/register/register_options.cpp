/*
 * Parses the arguments after "register" into a RegisterRequest. The first argument picks a command
 * from kCommands. Each later argument is an operand, or a --name or --name=value option that is
 * looked up in kOptions and checked against that command's column. Values are applied as they
 * come, so a repeated option keeps its last value. Operands are checked only after all options are
 * read, because the show and requote rules depend on --json, --letter and --open. The first error
 * found stops parsing and comes back as text.
 */
#include "cli/register/register_options.h"

#include <array>
#include <vector>

#include "report/letter_reference.h"

namespace bagquote {
namespace {

struct CommandName {
    RegisterCommand command;
    std::string_view name;
    std::size_t operands;  // the most it takes: a number, and for status the status
};

constexpr std::array kCommands{
    CommandName{RegisterCommand::list, "list", 0},
    CommandName{RegisterCommand::show, "show", 1},
    CommandName{RegisterCommand::requote, "requote", 1},
    CommandName{RegisterCommand::status, "status", 2},
    CommandName{RegisterCommand::exportCsv, "export", 0},
};

// Which commands take an option, and whether it takes a value.
struct CommandOption {
    std::string_view name;
    bool takesValue;
    std::array<bool, kCommands.size()> takenBy;  // in the order of kCommands
};

//                                  list   show   requote status export
constexpr std::array kOptions{
    CommandOption{"register", true, {true, true, true, true, true}},
    CommandOption{"customer", true, {true, false, false, false, true}},
    CommandOption{"status", true, {true, false, false, false, true}},
    CommandOption{"from", true, {true, false, false, false, true}},
    CommandOption{"to", true, {true, false, false, false, true}},
    CommandOption{"json", false, {true, true, true, false, false}},
    CommandOption{"letter", true, {false, true, false, false, false}},
    CommandOption{"open", false, {false, false, true, false, false}},
    CommandOption{"prices", true, {false, false, true, false, false}},
    CommandOption{"save", false, {false, false, true, false, false}},
    CommandOption{"reason", true, {false, false, false, true, false}},
    CommandOption{"output", true, {false, false, false, false, true}},
};

// Linear search; nullptr for a name not in kOptions.
const CommandOption* optionNamed(std::string_view name) {
    for (const CommandOption& option : kOptions) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

std::optional<std::string> applyDate(std::string_view name, std::string_view value,
                                     std::optional<std::string>& date) {
    // dateAfterDays with 0 days serves only as a check that the text is a valid date; the text
    // itself is kept as given.
    if (!dateAfterDays(value, 0)) {
        return "invalid date for --" + std::string(name) + ": \"" + std::string(value) +
               "\" (use YYYY-MM-DD)";
    }
    date = std::string(value);
    return std::nullopt;
}

// The words --status accepts: the stored status words plus the expired word.
std::string shownStatusWords() {
    return std::string(statusWords()) + " or " + std::string(kExpiredWord);
}

// Only reached for options that kOptions marks as taking a value and that the command accepts, so
// the final branch is --output, the one value option not tested above.
std::optional<std::string> applyValue(std::string_view name, std::string_view value,
                                      RegisterRequest& request) {
    if (name == "register") {
        request.registerName = std::string(value);
    } else if (name == "customer") {
        request.filter.customer = std::string(value);
    } else if (name == "status") {
        request.filter.status = shownStatusNamed(value);
        if (!request.filter.status) {
            return "invalid value for --status: \"" + std::string(value) + "\" (use " +
                   shownStatusWords() + ")";
        }
    } else if (name == "from") {
        return applyDate(name, value, request.filter.from);
    } else if (name == "to") {
        return applyDate(name, value, request.filter.to);
    } else if (name == "letter") {
        // The name must end in .html or .txt, or be "-"; e.g. "q.pdf" is refused.
        if (value != "-" && !value.ends_with(".html") && !value.ends_with(".txt")) {
            return "invalid file for --letter: \"" + std::string(value) +
                   "\" (use a name ending in .html or .txt, or \"-\")";
        }
        request.letterPath = std::string(value);
    } else if (name == "prices") {
        request.pricesPath = std::string(value);
    } else if (name == "reason") {
        request.reason = std::string(value);
    } else {
        request.outputPath = std::string(value);
    }
    return std::nullopt;
}

// The only flags in kOptions are json, open and save, so every flag sets one of these.
void applyFlag(std::string_view name, RegisterRequest& request) {
    if (name == "json") request.json = true;
    if (name == "open") request.allOpen = true;
    if (name == "save") request.save = true;
}

// The operands: a number, and for status its new status.
std::optional<std::string> applyOperands(const std::vector<std::string_view>& operands,
                                         const CommandName& command, RegisterRequest& request) {
    // The first extra operand is named; e.g. show given 2 operands reports operands[1].
    if (operands.size() > command.operands) {
        return "unexpected argument: " + std::string(operands[command.operands]);
    }
    // Any first operand is the quote's number; list and export allow none, so they never get here
    // with one.
    if (!operands.empty()) request.number = std::string(operands[0]);
    switch (command.command) {
        case RegisterCommand::show:
            if (!request.number) return "register show needs a quote's number";
            if (request.json && request.letterPath) {
                return "--json and --letter cannot be combined";
            }
            break;
        case RegisterCommand::requote:
            // Exactly one of a number and --open is needed: both present or both absent is
            // refused.
            if (request.allOpen == request.number.has_value()) {
                return "register requote needs a quote's number or --open, not both";
            }
            break;
        case RegisterCommand::status: {
            // status allows up to 2 operands, so this catches 0 or 1; with 0 the number is missing
            // too.
            if (operands.size() < 2) {
                return "register status needs a quote's number and its status (" +
                       std::string(statusWords()) + ")";
            }
            const std::optional<QuoteStatus> status = statusNamed(operands[1]);
            if (!status) {
                return "invalid status: \"" + std::string(operands[1]) + "\" (use " +
                       std::string(statusWords()) + ")";
            }
            request.status = *status;
            break;
        }
        default: break;
    }
    return std::nullopt;
}

}  // namespace

RegisterParse parseRegisterArguments(std::span<const std::string_view> arguments,
                                     std::optional<std::string> registerName) {
    RegisterParse parse;
    RegisterRequest& request = parse.request;
    request.registerName = std::move(registerName);
    // No arguments, or a leading help option, ask for help; the --register given before "register"
    // is kept.
    if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "-h") {
        request.help = true;
        return parse;
    }
    const CommandName* command = nullptr;
    for (const CommandName& candidate : kCommands) {
        // No break is needed: the command names are distinct, so at most one matches.
        if (candidate.name == arguments[0]) command = &candidate;
    }
    if (command == nullptr) {
        parse.error = "unknown register command: " + std::string(arguments[0]) +
                      " (use list, show, requote, status or export)";
        return parse;
    }
    request.command = command->command;
    // The command's position in kCommands, used to index each option's takenBy.
    const auto commandIndex = static_cast<std::size_t>(command - kCommands.data());
    std::vector<std::string_view> operands;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Help after the command stops parsing at once; later arguments and the operands go
        // unchecked.
        if (argument == "--help" || argument == "-h") {
            request.help = true;
            return parse;
        }
        // Anything not starting with "--", including "-" and "-x", is an operand.
        if (!argument.starts_with("--")) {
            operands.push_back(argument);
            continue;
        }
        const std::size_t equals = argument.find('=');
        // The name runs from after "--" to the first "=", or to the end; e.g. "--register=a.db"
        // gives the name "register" and the value "a.db".
        const std::string_view name = argument.substr(
            2, equals == std::string_view::npos ? std::string_view::npos : equals - 2);
        const CommandOption* option = optionNamed(name);
        // An unknown name and a name this command does not take give different messages.
        if (option == nullptr || !option->takenBy[commandIndex]) {
            parse.error =
                (option == nullptr ? "unknown option: --"
                                   : "register " + std::string(command->name) + " takes no --") +
                std::string(name);
            return parse;
        }
        if (!option->takesValue) {
            if (equals != std::string_view::npos) {
                parse.error = "option --" + std::string(name) + " takes no value";
                return parse;
            }
            applyFlag(name, request);
            continue;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // Without "=", the next argument is taken as the value, even if it starts with "--".
            value = arguments[++i];
        } else {
            parse.error = "option --" + std::string(name) + " needs a value";
            return parse;
        }
        if (auto error = applyValue(name, value, request)) {
            parse.error = *error;
            return parse;
        }
    }
    // A failed operand check still leaves the request filled in so far, with the error set.
    if (auto error = applyOperands(operands, *command, request)) parse.error = *error;
    return parse;
}

}  // namespace bagquote
