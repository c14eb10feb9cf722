#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace bagquote {

// One record of a CSV file, its fields still in the file's encoding.
struct CsvRecord {
    std::vector<std::string> fields;
    std::size_t line = 0;  // the physical line the record starts on, from 1
    std::string error;     // why the record is malformed; empty when it is not
};

// Reads CSV as RFC 4180 has it, a record at a time from a stream, in constant memory: fields in
// double quotes may hold commas, doubled quotes and line breaks; records end at CR LF, LF or CR.
// Empty lines are skipped. A quote left open runs to the end of the input and is an error of its
// record, as is anything but a comma or a line break after a closing quote.
class CsvReader {
public:
    explicit CsvReader(std::istream& input);

    // Skips a UTF-8 byte-order mark at the very start of the input; false when there is none.
    bool skipUtf8ByteOrderMark();
    // The bytes read ahead and not yet taken, at most the buffer's size, for telling the
    // encoding from the start of the input; `complete`: they are all that is left.
    std::string_view peekAhead(bool& complete);
    // The next record, or false at the end of the input.
    bool next(CsvRecord& record);

private:
    struct RecordScan;

    int peekByte();
    int takeByte();
    // Skips empty lines, counting them; false at the end of the input.
    bool skipEmptyLines();
    // Takes plain text up to the next line break, quote or, outside quotes, comma; false when
    // there is none.
    bool takePlainRun(RecordScan& scan);
    void takeQuotedByte(RecordScan& scan, char c);
    // Takes a byte outside quotes; false when it ended the record.
    bool takeUnquotedByte(RecordScan& scan, char c);

    std::istream& input_;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
    std::size_t line_ = 1;
};

}  // namespace bagquote
