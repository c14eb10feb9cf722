#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/run_cli.h"

namespace bagquote::testing_support {

// What the command line gave back: exit code and both streams.
struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

inline CliRun runCliCapturing(const std::vector<std::string_view>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = runCli(arguments, out, err);
    return {exitCode, out.str(), err.str()};
}

}  // namespace bagquote::testing_support
