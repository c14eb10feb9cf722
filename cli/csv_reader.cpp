/*
 * Reads CSV records from a stream through a 64 KiB buffer that is refilled only once every byte in
 * it is used. Each call to next returns one record, reusing the record's field strings, and counts
 * physical lines, blank ones and those inside quoted fields included, so record.line names the
 * line where the record starts. Malformed input is not thrown: the first problem goes in
 * record.error and the record is still returned. skipUtf8ByteOrderMark and peekAhead look at
 * buffered bytes without consuming them, for use before the first record.
 */
#include "cli/csv_reader.h"

#include <string_view>

#include "cli/byte_order_mark.h"

namespace bagquote {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;
constexpr int kEnd = -1;

// Bytes that end a run of plain text outside quotes.
bool endsPlainRun(char c) { return c == ',' || c == '\r' || c == '\n' || c == '"'; }

}  // namespace

CsvReader::CsvReader(std::istream& input) : input_(input), buffer_(kBufferSize) {}

// Reads only when the buffer is used up; a read of zero bytes means the input's end. Bytes are
// returned as unsigned char, so bytes of 0x80 and above, as in UTF-8 or GBK text, are never taken
// for kEnd.
int CsvReader::peekByte() {
    if (position_ == filled_) {
        input_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        filled_ = static_cast<std::size_t>(input_.gcount());
        position_ = 0;
        if (filled_ == 0) return kEnd;
    }
    return static_cast<unsigned char>(buffer_[position_]);
}

int CsvReader::takeByte() {
    const int byte = peekByte();
    if (byte != kEnd) ++position_;
    return byte;
}

bool CsvReader::skipUtf8ByteOrderMark() {
    bool complete = false;
    // Only buffered bytes are compared; at the input's start the buffer holds its first bytes, so
    // a mark there is seen and skipped without a read.
    if (!peekAhead(complete).starts_with(kUtf8ByteOrderMark)) return false;
    position_ += kUtf8ByteOrderMark.size();
    return true;
}

std::string_view CsvReader::peekAhead(bool& complete) {
    peekByte();  // fills the buffer, all of it unless the input is shorter
    // True when the last read fell short of the buffer, so the returned view holds all the input
    // that is left.
    complete = filled_ < buffer_.size();
    return {buffer_.data() + position_, filled_ - position_};
}

bool CsvReader::next(CsvRecord& record) {
    record.error.clear();

    // Skip empty lines, counting them.
    for (int byte = peekByte(); byte == '\r' || byte == '\n'; byte = peekByte()) {
        takeByte();
        if (byte == '\r' && peekByte() == '\n') takeByte();
        ++line_;
    }
    if (peekByte() == kEnd) {
        record.fields.clear();
        return false;
    }
    record.line = line_;

    // The record's strings are kept from one record to the next, so a row of the usual width
    // allocates nothing.
    std::size_t count = 0;
    const auto startField = [&]() -> std::string& {
        if (count == record.fields.size()) record.fields.emplace_back();
        std::string& field = record.fields[count++];
        field.clear();
        return field;
    };
    std::string* field = &startField();
    bool quoted = false;      // inside a quoted field
    bool afterQuote = false;  // a quoted field has been closed
    for (;;) {
        // Fast path: a run of plain bytes is appended in one step instead of byte by byte.
        if (!quoted && position_ < filled_) {
            // Plain text up to the next comma, line break or quote, taken at once.
            const char* const begin = buffer_.data() + position_;
            const char* const end = buffer_.data() + filled_;
            const char* stop = begin;
            while (stop != end && !endsPlainRun(*stop)) ++stop;
            if (stop != begin) {
                // Only the first error is kept; the text is still appended to the field.
                if (afterQuote && record.error.empty()) {
                    record.error = "text after the closing quote of a field";
                }
                field->append(begin, stop);
                position_ += static_cast<std::size_t>(stop - begin);
                continue;
            }
        }
        const int byte = takeByte();
        if (byte == kEnd) {
            if (quoted) record.error = "a quoted field is not closed";
            break;
        }
        const char c = static_cast<char>(byte);
        if (quoted) {
            if (c == '"') {
                // A doubled quote inside a quoted field is one literal quote: "a""b" gives a"b.
                if (peekByte() == '"') {
                    takeByte();
                    *field += '"';
                } else {
                    quoted = false;
                    afterQuote = true;
                }
            } else {
                // A line break inside quotes stays in the field and is counted so later records'
                // lines stay right; "\r\n" counts once, at its "\n".
                if (c == '\n' || (c == '\r' && peekByte() != '\n')) ++line_;
                *field += c;
            }
            continue;
        }
        if (c == ',') {
            field = &startField();
            afterQuote = false;
            continue;
        }
        if (c == '\r' || c == '\n') {
            if (c == '\r' && peekByte() == '\n') takeByte();
            ++line_;
            break;
        }
        // A quote opens a quoted field only at a field's start; a quote elsewhere, as in ab"c, is
        // kept as text.
        if (c == '"' && field->empty() && !afterQuote) {
            quoted = true;
            continue;
        }
        if (afterQuote && record.error.empty()) {
            record.error = "text after the closing quote of a field";
        }
        *field += c;
    }
    // Drops strings left over from a wider earlier row; at least one field is always returned.
    record.fields.resize(count);
    return true;
}

}  // namespace bagquote
