#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "register/quote_status.h"
#include "register/saved_quote.h"

namespace bagquote {

// The commands of `bagquote-cli register`.
enum class RegisterCommand {
    list,
    show,
    requote,
    status,
    exportCsv,
};

// What a register command asks for.
struct RegisterRequest {
    RegisterCommand command = RegisterCommand::list;
    std::optional<std::string> registerName;  // --register
    QuoteFilter filter;                       // list and export: --customer, --status, --from, --to
    bool json = false;
    bool help = false;
    std::optional<std::string> number;        // show, requote, status
    bool allOpen = false;                     // requote --open
    std::optional<std::string> pricesPath;    // requote --prices
    bool save = false;                        // requote --save
    std::optional<std::string> letterPath;    // show --letter
    std::optional<std::string> outputPath;    // export --output
    QuoteStatus status = QuoteStatus::draft;  // status
    std::string reason;                       // status --reason
};

struct RegisterParse {
    RegisterRequest request;
    std::string error;  // empty when the arguments were understood
};

// Reads the arguments after "register": the command, its options and its operands. `option`
// is a --register given before "register".
RegisterParse parseRegisterArguments(std::span<const std::string_view> arguments,
                                     std::optional<std::string> registerName);

}  // namespace bagquote
