// Any CSV file, in any encoding choice: no crash, an exit code of 0, 1 or 2, JSON lines that
// parse, and an error line whenever a row is left out.

#include <array>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/batch/batch_quote.h"
#include "cli/cli_options.h"
#include "engine/prices/built_in_price_book.h"
#include "fuzz_check.h"

// Input: one byte of settings (JSON output, the encoding choice, quoting as typed), then the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    bagquote::CliRequest request;
    request.json = (data[0] & 1) != 0;
    constexpr std::array kChoices{bagquote::EncodingChoice::detect, bagquote::EncodingChoice::utf8,
                                  bagquote::EncodingChoice::gbk, bagquote::EncodingChoice::detect};
    request.encoding = kChoices[(data[0] >> 1) & 3];
    request.asTyped = (data[0] & 8) != 0;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    std::ostringstream out;
    std::ostringstream err;
    // Read once: the book is the same for every input.
    static const bagquote::PriceBook book = bagquote::builtInPriceBook();
    const int exitCode = bagquote::runBatch(in, request, book, out, err);
    FUZZ_CHECK(exitCode == 0 || exitCode == 1 || exitCode == 2);
    // Warnings and the encoding chosen may go with exit code 0; every failure says why.
    if (exitCode != 0) FUZZ_CHECK(!err.str().empty());
    if (request.json) {
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) {
            FUZZ_CHECK(nlohmann::json::accept(line));
        }
    }
    return 0;
}
