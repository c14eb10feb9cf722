#pragma once

#include <optional>
#include <string>
#include <vector>

#include "orders/csv_reader.h"
#include "orders/form_settings.h"
#include "orders/text_encoding.h"

namespace bagquote {

// The columns of a batch file as its header names them: each a setting of the form, or a
// column of the user's own (customer, order number, notes) that is copied to the output.
struct BatchHeader {
    std::vector<std::string> names;                    // UTF-8, as written
    std::vector<std::optional<FormSetting>> settings;  // none: copied through
    std::size_t line = 0;
};

// Reads the header row, or says why there is none to use: an empty file, a malformed record, a
// column named twice, or one a typo away from a known name.
std::optional<std::string> readBatchHeader(CsvReader& csv, TextConverter& converter,
                                           BatchHeader& header);

}  // namespace bagquote
