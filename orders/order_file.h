#pragma once

#include <istream>
#include <string>
#include <vector>

#include "engine/form/memory_form.h"
#include "orders/text_encoding.h"
#include "report/sample_orders.h"

namespace bagquote {

// The orders of a file in the batch format, as a comparison of prices tries them.
struct OrderFile {
    std::vector<SampleOrder> orders;  // the rows that could be read, each with its line
    // What was said about the file or its rows: a guessed encoding, and each row left out with
    // why ("line 4: …").
    std::vector<std::string> messages;
    bool anyRowLeftOut = false;
    std::string error;  // why the file has no orders to give at all; empty when it has
};

// Reads every row of a batch file on its own copy of `givenForm`, as a batch quotes it: the
// header names the columns, a row with a finding is left out and named.
OrderFile readOrderFile(std::istream& in, EncodingChoice encoding, const MemoryForm& givenForm);

// The same for a file by its name ("-" is not taken here: a front end reads its own input).
OrderFile readOrderFile(const std::string& path, EncodingChoice encoding,
                        const MemoryForm& givenForm);

}  // namespace bagquote
