/*
 * Connects the command line to the register: finds the register's location from the option and the
 * environment, opens it, and maps register faults to exit codes after saying them.
 */
#include "cli/register/register_access.h"

#include <cstdlib>

#include "cli/cli_messages.h"
#include "cli/exit_codes.h"

namespace bagquote {
namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable becomes an empty view rather than a null pointer.
    return value == nullptr ? std::string_view{} : std::string_view(value);
}

}  // namespace

std::unique_ptr<QuoteRegister> openNamedRegister(const std::optional<std::string>& option,
                                                 std::ostream& err) {
    const RegisterLocating locating = locateRegister(
        option ? std::optional<std::string_view>(*option) : std::nullopt,
        environment("BAGQUOTE_REGISTER"), environment("XDG_DATA_HOME"), environment("HOME"));
    if (!locating.location) {
        writeMessage(err, {locating.error});
        return nullptr;
    }
    return std::make_unique<QuoteRegister>(*locating.location);
}

int reportRegisterFault(const RegisterFault& fault, std::ostream& err) {
    writeMessage(err, {fault.message});
    switch (fault.kind) {
        case FaultKind::refusedText:
        case FaultKind::unknownNumber:
        case FaultKind::notARegister:
        case FaultKind::newerVersion: return kExitUsageError;
        // Every fault kind not listed above gives the failure code.
        default: return kExitFailure;
    }
}

}  // namespace bagquote
