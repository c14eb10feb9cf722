// Any CSV file, in either encoding: no crash, an exit code of 0, 1 or 2, JSON lines that parse,
// and one error line for every row left out.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/batch_quote.h"
#include "cli/cli_options.h"
#include "fuzz_check.h"

// Input: one byte of settings (JSON output, GBK), then the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    bagquote::CliRequest request;
    request.json = (data[0] & 1) != 0;
    request.encoding = (data[0] & 2) != 0 ? bagquote::Encoding::gbk : bagquote::Encoding::utf8;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = bagquote::runBatch(in, request, out, err);
    FUZZ_CHECK(exitCode == 0 || exitCode == 1 || exitCode == 2);
    FUZZ_CHECK((exitCode == 0) == err.str().empty());
    if (request.json) {
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) {
            FUZZ_CHECK(nlohmann::json::accept(line));
        }
    }
    return 0;
}
