/*
 * Quotes every row of a batch file from `in` to `out` and returns the exit code. The encoding
 * comes from the request, from a UTF-8 byte order mark, or from detection on the file's peeked
 * start, in that order. The header is read with that encoding, then the rows go to BatchPipeline,
 * whose writes pass through one lambda that turns CSV back into the file's encoding. A bad header
 * ends the run with a usage error before anything is written.
 */
#include "cli/batch/batch_quote.h"

#include <optional>
#include <string>

#include "cli/batch/batch_pipeline.h"
#include "cli/batch/batch_row_output.h"
#include "cli/cli_messages.h"
#include "cli/exit_codes.h"
#include "orders/batch_header.h"
#include "orders/batch_rows.h"
#include "orders/byte_order_mark.h"
#include "orders/csv_reader.h"
#include "orders/form_settings.h"
#include "orders/input_checks.h"
#include "orders/text_encoding.h"

namespace bagquote {
namespace {

// The encoding to read with: the one asked for, or the one the file's start tells.
Encoding chooseEncoding(const CliRequest& request, CsvReader& csv, bool byteOrderMark,
                        std::ostream& err) {
    if (request.encoding == EncodingChoice::utf8) return Encoding::utf8;
    if (request.encoding == EncodingChoice::gbk) return Encoding::gbk;
    if (byteOrderMark) return Encoding::utf8;
    bool complete = false;
    const std::string_view start = csv.peekAhead(complete);
    const Encoding encoding = detectEncoding(start, complete);
    if (encoding == Encoding::gbk) {
        writeMessage(err, {"the batch file is not UTF-8: reading it as GBK"});
    }
    return encoding;
}

}  // namespace

int runBatch(std::istream& in, const CliRequest& request, const PriceBook& book, std::ostream& out,
             std::ostream& err) {
    CsvReader csv(in);
    // The mark is skipped only when GBK isn't forced, so a forced GBK read keeps those leading
    // bytes as data.
    const bool byteOrderMark =
        request.encoding != EncodingChoice::gbk && csv.skipUtf8ByteOrderMark();
    const Encoding encoding = chooseEncoding(request, csv, byteOrderMark, err);
    TextConverter converter(encoding);
    BatchHeader header;
    if (auto error = readBatchHeader(csv, converter, header)) {
        writeMessage(err, {*error});
        return kExitUsageError;
    }
    // Under detection this is true for a byte order mark as well as for detected UTF-8.
    const bool guessedUtf8 =
        request.encoding == EncodingChoice::detect && encoding == Encoding::utf8;
    const RowReading reading{header, request.form, InputChecks(!request.asTyped), request.asTyped,
                             guessedUtf8};
    // JSON is always UTF-8; CSV goes out in the file's own encoding.
    const bool writeAsUtf8 = request.json || encoding == Encoding::utf8;
    const auto write = [&](const std::string& utf8) {
        if (writeAsUtf8) {
            out << utf8;
        } else {
            out << converter.fromUtf8(utf8);
        }
        return out.good();
    };
    if (!request.json) {
        // An explicit byteOrderMark request wins; otherwise the output copies the input: a marked
        // UTF-8 file gives a marked output, an unmarked one none.
        const bool mark =
            encoding == Encoding::utf8 && request.byteOrderMark.value_or(byteOrderMark);
        if (mark) out << kUtf8ByteOrderMark;
        // The header line passes through `write` too, so it is converted like the rows; a failed
        // write stops before any row is quoted.
        if (!write(csvHeaderLine(header.names))) return kExitFailure;
    }
    const RowFormat format{&book, request.json, request.asTyped, &header.names};
    BatchPipeline pipeline(csv, reading, format, encoding);
    const BatchPipeline::Outcome outcome = pipeline.run(write, err);
    if (!outcome.written) return kExitFailure;
    // Bad rows were still written and named on `err`; the failure code only reports them.
    return outcome.anyBadRow ? kExitFailure : kExitDone;
}

}  // namespace bagquote
