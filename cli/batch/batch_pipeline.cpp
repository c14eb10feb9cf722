#include "cli/batch/batch_pipeline.h"

#include <array>
#include <thread>
#include <utility>
#include <vector>

#include "cli/cli_messages.h"
#include "cli/ending_signals.h"

namespace bagquote {
namespace {

// Rows are read, quoted on both cores and written in chunks of this many.
constexpr std::size_t kRowsPerChunk = 2048;

// A thread that holds back the signals that end the program, so that their handler runs on
// the main thread, which owns what it writes (ending_signals.h).
template <typename Work>
std::thread startQuotingThread(Work work) {
    const SignalsHeldBack held;
    return std::thread(std::move(work));
}

// Names each row's errors and warnings on `err`, in input order; true when a row had errors.
bool reportRows(const std::vector<BatchRow>& rows, std::size_t count, std::ostream& err) {
    bool anyError = false;
    for (std::size_t i = 0; i < count; ++i) {
        const BatchRow& row = rows[i];
        if (row.errors.empty() && row.warnings.empty()) continue;
        for (const std::string& message : rowMessages(row)) writeMessage(err, {message});
        anyError = anyError || !row.errors.empty();
    }
    return anyError;
}

}  // namespace

struct BatchPipeline::Chunk {
    std::vector<CsvRecord> records;
    std::vector<BatchRow> rows;
    std::size_t count = 0;
    std::string firstOut;
    std::string secondOut;
};

BatchPipeline::BatchPipeline(CsvReader& csv, const RowReading& reading, const RowFormat& format,
                             Encoding encoding)
    : csv_(csv),
      reading_(reading),
      format_(format),
      firstTools_(encoding),
      secondTools_(encoding) {}

void BatchPipeline::readChunk(Chunk& chunk) {
    chunk.count = 0;
    while (chunk.count < kRowsPerChunk) {
        if (chunk.count == chunk.records.size()) chunk.records.emplace_back();
        if (!csv_.next(chunk.records[chunk.count])) break;
        ++chunk.count;
    }
}

void BatchPipeline::quoteRows(Chunk& chunk, std::size_t first, std::size_t last, RowTools& tools,
                              std::string& out) const {
    for (std::size_t i = first; i < last; ++i) {
        prepareRow(chunk.records[i], reading_, tools, chunk.rows[i]);
    }
    // Written in a string of this thread's own: the two halves' strings share a cache line.
    std::string ownOut = std::move(out);
    ownOut.clear();
    formatRows(chunk.rows, first, last, format_, ownOut);
    out = std::move(ownOut);
}

bool BatchPipeline::finish(Chunk& chunk, const Write& write, std::ostream& err,
                           Outcome& outcome) const {
    // The messages first: a signal that ends the program when some quotes are out finds the
    // messages of their rows buffered at least, and writes them (ending_signals.h).
    outcome.anyBadRow = reportRows(chunk.rows, chunk.count, err) || outcome.anyBadRow;
    const bool wrote = write(chunk.firstOut) && write(chunk.secondOut);
    chunk.firstOut.clear();
    chunk.secondOut.clear();
    chunk.count = 0;
    return wrote;
}

BatchPipeline::Outcome BatchPipeline::run(const Write& write, std::ostream& err) {
    Outcome outcome;
    std::array<Chunk, 2> chunks;
    Chunk* current = &chunks[0];
    Chunk* previous = &chunks[1];  // quoted, not yet written
    readChunk(*current);
    while (current->count > 0) {
        const std::size_t count = current->count;
        if (current->rows.size() < count) current->rows.resize(count);
        const std::size_t half = count / 2;
        std::thread first = startQuotingThread(
            [&, chunk = current] { quoteRows(*chunk, 0, half, firstTools_, chunk->firstOut); });
        std::thread second = startQuotingThread([&, chunk = current] {
            quoteRows(*chunk, half, count, secondTools_, chunk->secondOut);
        });
        const bool wrote = finish(*previous, write, err, outcome);
        if (wrote) readChunk(*previous);
        first.join();
        second.join();
        if (!wrote) {
            outcome.written = false;
            return outcome;
        }
        std::swap(current, previous);
    }
    outcome.written = finish(*previous, write, err, outcome);
    return outcome;
}

}  // namespace bagquote
