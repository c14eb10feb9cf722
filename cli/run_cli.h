#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace bagquote {

// The whole command line: parses the arguments after the program name, runs one quote and
// prints it. Returns the exit code: 0, or 2 for arguments it cannot use.
int runCli(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err);

}  // namespace bagquote
