#pragma once

#include <cstddef>
#include <ostream>
#include <vector>

#include "cli/batch_header.h"
#include "cli/batch_row_output.h"
#include "cli/csv_reader.h"
#include "cli/input_checks.h"
#include "cli/style_memo.h"
#include "cli/text_encoding.h"
#include "engine/form/memory_form.h"

namespace bagquote {

// What every row of one file is read with; each quoting thread has its own converter.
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

// Names each row's errors and warnings on `err`, in input order; true when a row had errors.
bool reportRows(const std::vector<BatchRow>& rows, std::size_t count, std::ostream& err);

}  // namespace bagquote
