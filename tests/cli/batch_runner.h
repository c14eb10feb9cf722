/*
 * Test helpers that run the batch command on in-memory CSV. runBatchOn parses "--batch -" plus any
 * extra options as the command line would, feeds the CSV to runBatch through a string stream with
 * the built-in price book, and captures the exit code and both output streams. linesOf splits that
 * output on a chosen line break.
 */
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch/batch_quote.h"
#include "cli/cli_options.h"
#include "engine/prices/built_in_price_book.h"

namespace bagquote::testing_support {

struct BatchRun {
    int exitCode;
    std::string out;
    std::string err;
};

inline BatchRun runBatchOn(const std::string& csv, std::vector<std::string_view> options = {}) {
    std::vector<std::string_view> arguments{"--batch", "-"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    CliParse parse = parseCliArguments(arguments);
    // A parse error fails the test, but the run goes on with whatever request came back.
    EXPECT_TRUE(parse.error.empty()) << parse.error;
    std::istringstream in(csv);
    std::ostringstream out;
    std::ostringstream err;
    const PriceBook book = builtInPriceBook();
    const int exitCode = runBatch(in, parse.request, book, out, err);
    return {exitCode, out.str(), err.str()};
}

// Example: ("a\r\nb\r\n", "\r\n") gives {"a", "b"}. With "a\r\nb" it gives {"a"} and fails the
// expectation, because "b" has no break after it.
inline std::vector<std::string> linesOf(const std::string& text, const std::string& breakText) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(breakText, start)) != std::string::npos;
         start = end + breakText.size()) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "the last line must end with a line break";
    return lines;
}

}  // namespace bagquote::testing_support
