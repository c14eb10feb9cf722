#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/memory_form.h"

namespace bagquote {

// A row of a batch file ready to quote: its form, and its input texts as UTF-8.
struct BatchRow {
    MemoryForm form;
    std::vector<std::string> inputs;
};

// The output's header: the input columns, then the results of each quote.
std::string csvHeaderLine(const std::vector<std::string>& inputColumns);

// Quotes rows [first, last) and writes each as a CSV line (CR LF) or a JSON line (LF).
std::string formatRows(std::vector<BatchRow>& rows, std::size_t first, std::size_t last, bool json);

}  // namespace bagquote
