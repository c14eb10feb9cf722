/*
 * Compares prices between two books. It reads both book files, takes the orders from a batch file
 * or the standard samples, compares them, and writes text or JSON. Every reading message goes to
 * err before any output. A book that cannot be read, or a batch file that cannot be read, stops
 * the run with the usage exit code. Rows left out of the batch turn a finished comparison into the
 * failure exit code.
 */
#include "cli/price_comparison_output.h"

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_messages.h"
#include "cli/exit_codes.h"
#include "engine/prices/price_book_reader.h"
#include "orders/order_file.h"
#include "report/price_comparison.h"
#include "report/price_comparison_json.h"
#include "report/price_comparison_text.h"

namespace bagquote {
namespace {

// Reads one book file; on failure the reader's error is said on err and the empty optional is
// passed back.
std::optional<PriceBook> readBook(const std::string& path, std::ostream& err) {
    PriceBookReading reading = readPriceBookFile(path);
    if (!reading.book) writeMessage(err, {reading.error});
    return std::move(reading.book);
}

// The orders of --batch, each message about them said on `err`; none when the file cannot be
// read at all.
std::optional<OrderFile> readBatchOrders(const CliRequest& request, std::ostream& err) {
    const std::string& path = *request.batchPath;
    // A path of "-" reads the batch from standard input.
    OrderFile file = path == "-" ? readOrderFile(std::cin, request.encoding, request.form)
                                 : readOrderFile(path, request.encoding, request.form);
    for (const std::string& message : file.messages) writeMessage(err, {message});
    if (!file.error.empty()) {
        writeMessage(err, {file.error});
        return std::nullopt;
    }
    return file;
}

}  // namespace

int writePriceComparison(const CliRequest& request, std::ostream& out, std::ostream& err) {
    const ComparedBooks& paths = *request.comparedBooks;
    // Both books are read before either is checked, so a bad pair reports both errors in one run.
    const std::optional<PriceBook> oldBook = readBook(paths.oldPath, err);
    const std::optional<PriceBook> newBook = readBook(paths.newPath, err);
    if (!oldBook || !newBook) return kExitUsageError;
    std::vector<SampleOrder> orders;
    bool rowsLeftOut = false;
    if (request.batchPath) {
        std::optional<OrderFile> file = readBatchOrders(request, err);
        if (!file) return kExitUsageError;
        orders = std::move(file->orders);
        rowsLeftOut = file->anyRowLeftOut;
    } else {
        orders = standardSampleOrders();
    }
    const PriceComparison comparison = comparePrices(orders, *oldBook, *newBook);
    if (request.json) {
        out << priceComparisonJson(comparison, orders) << '\n';
    } else {
        out << priceComparisonText(comparison, orders);
    }
    return rowsLeftOut ? kExitFailure : kExitDone;
}

}  // namespace bagquote
