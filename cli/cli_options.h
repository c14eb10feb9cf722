#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/memory_form.h"

namespace bagquote {

// What the command line asks for: one quote on a form, printed as text or JSON.
struct CliRequest {
    MemoryForm form;
    bool json = false;
    bool help = false;
};

struct CliParse {
    CliRequest request;
    std::string error;  // empty when the arguments were understood
};

// Reads the arguments after the program name. An option's value is always the next argument,
// taken verbatim (also when empty or starting with "-"), or follows "=" in the same argument.
CliParse parseCliArguments(std::span<const std::string_view> arguments);

std::string_view cliUsage();

}  // namespace bagquote
