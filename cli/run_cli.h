#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace bagquote {

// The whole command line: parses the arguments after the program name, then prints one quote,
// a table of price breaks or the quotes of a batch file, as text, JSON or CSV, to `out` or the
// file that --output names. Returns the exit code: 0 done; 1 when batch rows were bad or the
// output could not be written; 2 for arguments it cannot use or a batch file it cannot read.
int runCli(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err);

}  // namespace bagquote
