/*
 * Reads a batch file of orders into an OrderFile. The encoding is settled first, from the choice,
 * a UTF-8 byte-order mark or the file's start. The header is then read, and each record is
 * prepared as a batch row on the given form. Rows with errors are left out and flagged, but every
 * row's messages are gathered either way. The path overload adds an error for a directory and for
 * failures to open or read.
 */
#include "orders/order_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "orders/batch_header.h"
#include "orders/batch_rows.h"
#include "orders/csv_reader.h"
#include "orders/input_checks.h"

namespace bagquote {
namespace {

// The encoding asked for, or the one the file's start tells, said where it is not UTF-8.
Encoding encodingOf(EncodingChoice choice, CsvReader& csv, bool byteOrderMark,
                    std::vector<std::string>& messages) {
    // An explicit UTF-8 choice or a byte-order mark wins. The start is examined only when
    // detecting, and only a GBK guess is announced.
    if (choice == EncodingChoice::utf8 || byteOrderMark) return Encoding::utf8;
    if (choice == EncodingChoice::gbk) return Encoding::gbk;
    bool complete = false;
    const Encoding encoding = detectEncoding(csv.peekAhead(complete), complete);
    if (encoding == Encoding::gbk)
        messages.emplace_back("the file is not UTF-8: reading it as GBK");
    return encoding;
}

}  // namespace

OrderFile readOrderFile(std::istream& in, EncodingChoice choice, const MemoryForm& givenForm) {
    OrderFile file;
    CsvReader csv(in);
    // The && keeps the mark in place when GBK is forced, so it is never skipped then.
    const bool byteOrderMark = choice != EncodingChoice::gbk && csv.skipUtf8ByteOrderMark();
    const Encoding encoding = encodingOf(choice, csv, byteOrderMark, file.messages);
    RowTools tools(encoding);
    BatchHeader header;
    // A header that cannot be read ends the file with its error and no orders.
    if (auto error = readBatchHeader(csv, tools.converter, header)) {
        file.error = std::move(*error);
        return file;
    }
    const bool guessedUtf8 = choice == EncodingChoice::detect && encoding == Encoding::utf8;
    // With InputChecks(true), grouped numbers such as "3,000" are read without their commas
    // instead of being left out.
    const RowReading reading{header, givenForm, InputChecks(true), false, guessedUtf8};
    CsvRecord record;
    BatchRow row;
    while (csv.next(record)) {
        prepareRow(record, reading, tools, row);
        const std::vector<std::string> messages = rowMessages(row);
        file.messages.insert(file.messages.end(), messages.begin(), messages.end());
        // A left-out row has still had its messages kept above.
        if (!row.errors.empty()) {
            file.anyRowLeftOut = true;
            continue;
        }
        file.orders.push_back({row.form, row.line});
    }
    // This error is set only for a header with no rows at all. A file whose every row was left out
    // gets no error here, and its messages tell why.
    if (file.orders.empty() && file.error.empty() && !file.anyRowLeftOut) {
        file.error = "the file has a header but no orders";
    }
    return file;
}

OrderFile readOrderFile(const std::string& path, EncodingChoice choice,
                        const MemoryForm& givenForm) {
    struct stat status {};
    // A directory is refused with its own message. If stat fails, the open below reports the
    // cause.
    if (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        OrderFile file;
        file.error = path + " is a directory, not a file of orders";
        return file;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        OrderFile file;
        file.error = "cannot open " + path + ": " + std::strerror(errno);
        return file;
    }
    OrderFile file = readOrderFile(in, choice, givenForm);
    // A read failure replaces any error the reading gave.
    if (in.bad()) file.error = "cannot read " + path + ": " + std::strerror(errno);
    return file;
}

}  // namespace bagquote
