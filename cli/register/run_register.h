#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace bagquote {

// `bagquote-cli register COMMAND ...`: the arguments after "register", and a --register given
// before it. Returns the exit code.
int runRegister(std::span<const std::string_view> arguments,
                std::optional<std::string> registerName, std::ostream& out, std::ostream& err);

// The help of the register's commands, a part of bagquote-cli --help.
std::string registerUsage();

}  // namespace bagquote
