#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/form/memory_form.h"
#include "orders/batch_header.h"
#include "orders/csv_reader.h"
#include "orders/input_checks.h"
#include "orders/style_memo.h"
#include "orders/text_encoding.h"

namespace bagquote {

// A row of a batch file: its form, its input texts as UTF-8, and what was found wrong with it.
// A row with errors is not quoted; warnings go with a row that is.
struct BatchRow {
    std::size_t line = 0;
    MemoryForm form;
    std::vector<std::string> inputs;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

    void clear() {
        errors.clear();
        warnings.clear();
    }
};

// What every row of one file is read with; each quoting thread has its own tools.
struct RowReading {
    const BatchHeader& header;
    const MemoryForm& givenForm;
    InputChecks checks;
    bool asTyped;
    bool guessedUtf8;  // told from the file's start, not asked for
};

// What one quoting thread reads rows with: a converter holds conversion state, and the memo
// what was found about the style texts so far.
struct RowTools {
    explicit RowTools(Encoding encoding) : converter(encoding) {}

    TextConverter converter;
    StyleMemo styles;
};

// Fills the row from a record: its form and inputs, and the errors that keep it from being
// quoted; findings are errors too, or warnings when quoting as typed.
void prepareRow(const CsvRecord& record, const RowReading& reading, RowTools& tools, BatchRow& row);

// The row's errors and then its warnings, each as a message that names its line:
// "line 3: …", "line 3: warning: …".
std::vector<std::string> rowMessages(const BatchRow& row);

}  // namespace bagquote
