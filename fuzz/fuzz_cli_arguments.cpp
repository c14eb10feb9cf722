// Any argument list: the command line never crashes, exits with 0, 1 (--strict refused a quote)
// or 2, prints nothing on a refusal, and its JSON parses.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/run_cli.h"
#include "fuzz_check.h"

// Input: the arguments, separated by NUL bytes, as the kernel hands them to main().
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> arguments;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\0'), rest.size());
        const std::string_view argument = rest.substr(0, end);
        // Files are not the fuzzer's to read or write.
        if (argument.starts_with("--batch") || argument.starts_with("--output") ||
            argument.starts_with("--breaks-file")) {
            return 0;
        }
        arguments.push_back(argument);
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = bagquote::runCli(arguments, out, err);
    FUZZ_CHECK(exitCode == 0 || exitCode == 1 || exitCode == 2);
    if (exitCode != 0) FUZZ_CHECK(out.str().empty() && !err.str().empty());
    // JSON output is an object or an array; the report, the table and the help never start so.
    if (out.str().starts_with('{') || out.str().starts_with('[')) {
        FUZZ_CHECK(nlohmann::json::accept(out.str()));
    }
    return 0;
}
