#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

#include "cli/batch/batch_row_output.h"
#include "orders/batch_rows.h"
#include "orders/csv_reader.h"
#include "orders/text_encoding.h"

namespace bagquote {

// Quotes the rows of a batch file in chunks on both cores, in input order. This thread reads the
// records of a chunk and writes what the chunk before gave, while two others each check and
// quote half of the chunk between. Buffers are kept from chunk to chunk, so memory stays
// constant whatever the length of the file.
class BatchPipeline {
public:
    // Writes quoted rows (UTF-8) where they go; false when the write failed.
    using Write = std::function<bool(const std::string&)>;

    BatchPipeline(CsvReader& csv, const RowReading& reading, const RowFormat& format,
                  Encoding encoding);

    struct Outcome {
        bool written = true;     // false: a write failed, and the run stopped
        bool anyBadRow = false;  // some row had errors, which were named on `err`
    };
    Outcome run(const Write& write, std::ostream& err);

private:
    struct Chunk;

    void readChunk(Chunk& chunk);
    void quoteRows(Chunk& chunk, std::size_t first, std::size_t last, RowTools& tools,
                   std::string& out) const;
    // Names a quoted chunk's bad rows and writes the chunk; false when the write failed.
    bool finish(Chunk& chunk, const Write& write, std::ostream& err, Outcome& outcome) const;

    CsvReader& csv_;
    const RowReading& reading_;
    const RowFormat& format_;
    RowTools firstTools_;
    RowTools secondTools_;
};

}  // namespace bagquote
