// Any argument list: the command line never crashes, exits with 0, 1 (--strict refused a quote)
// or 2, prints nothing on a refusal, and its JSON parses.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"
#include "cli/run_cli.h"
#include "fuzz_check.h"

namespace {

// Files are not the fuzzer's to read or write: a letter written into the working directory, or
// a book read from /dev/stdin or a FIFO, would make a run depend on where and how it started.
// A letter goes to standard output ("-") only.
bool touchesFiles(const std::vector<std::string_view>& arguments) {
    const bagquote::CliParse parse = bagquote::parseCliArguments(arguments);
    const bagquote::CliRequest& request = parse.request;
    return request.batchPath || request.outputPath || request.breaksPath || request.pricesPath ||
           request.checkPricesPath || (request.letterPath && *request.letterPath != "-");
}

}  // namespace

// Input: the arguments, separated by NUL bytes, as the kernel hands them to main().
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> arguments;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\0'), rest.size());
        arguments.push_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    if (touchesFiles(arguments)) return 0;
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
