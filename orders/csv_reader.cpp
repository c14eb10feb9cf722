#include "orders/csv_reader.h"

#include <string_view>

#include "orders/byte_order_mark.h"

namespace bagquote {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;
constexpr int kEnd = -1;

// Bytes that end a run of plain text outside quotes, and inside them.
bool endsPlainRun(char c) { return c == ',' || c == '\r' || c == '\n' || c == '"'; }
bool endsQuotedRun(char c) { return c == '\r' || c == '\n' || c == '"'; }

}  // namespace

CsvReader::CsvReader(std::istream& input) : input_(input), buffer_(kBufferSize) {}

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
    if (!peekAhead(complete).starts_with(kUtf8ByteOrderMark)) return false;
    position_ += kUtf8ByteOrderMark.size();
    return true;
}

std::string_view CsvReader::peekAhead(bool& complete) {
    peekByte();  // fills the buffer, all of it unless the input is shorter
    complete = filled_ < buffer_.size();
    return {buffer_.data() + position_, filled_ - position_};
}

// The record being read: its fields so far and where the reading is within a field.
struct CsvReader::RecordScan {
    CsvRecord& record;
    std::size_t count = 0;  // fields started
    std::string* field = nullptr;
    bool quoted = false;      // inside a quoted field
    bool afterQuote = false;  // a quoted field has been closed

    // The record's strings are kept from one record to the next, so a row of the usual width
    // allocates nothing.
    void startField() {
        if (count == record.fields.size()) record.fields.emplace_back();
        field = &record.fields[count++];
        field->clear();
        afterQuote = false;
    }
    void textAfterQuote() {
        if (afterQuote && record.error.empty()) {
            record.error = "text after the closing quote of a field";
        }
    }
};

bool CsvReader::skipEmptyLines() {
    for (int byte = peekByte(); byte == '\r' || byte == '\n'; byte = peekByte()) {
        takeByte();
        if (byte == '\r' && peekByte() == '\n') takeByte();
        ++line_;
    }
    return peekByte() != kEnd;
}

inline bool CsvReader::takePlainRun(RecordScan& scan) {
    if (position_ >= filled_) return false;
    const char* const begin = buffer_.data() + position_;
    const char* const end = buffer_.data() + filled_;
    const char* stop = begin;
    if (scan.quoted) {
        while (stop != end && !endsQuotedRun(*stop)) ++stop;
    } else {
        while (stop != end && !endsPlainRun(*stop)) ++stop;
    }
    if (stop == begin) return false;
    if (!scan.quoted) scan.textAfterQuote();
    scan.field->append(begin, stop);
    position_ += static_cast<std::size_t>(stop - begin);
    return true;
}

inline void CsvReader::takeQuotedByte(RecordScan& scan, char c) {
    if (c == '"') {
        if (peekByte() == '"') {
            takeByte();
            *scan.field += '"';
        } else {
            scan.quoted = false;
            scan.afterQuote = true;
        }
        return;
    }
    if (c == '\n' || (c == '\r' && peekByte() != '\n')) ++line_;
    *scan.field += c;
}

inline bool CsvReader::takeUnquotedByte(RecordScan& scan, char c) {
    if (c == ',') {
        scan.startField();
        return true;
    }
    if (c == '\r' || c == '\n') {
        if (c == '\r' && peekByte() == '\n') takeByte();
        ++line_;
        return false;
    }
    if (c == '"' && scan.field->empty() && !scan.afterQuote) {
        scan.quoted = true;
        return true;
    }
    scan.textAfterQuote();
    *scan.field += c;
    return true;
}

bool CsvReader::next(CsvRecord& record) {
    record.error.clear();
    if (!skipEmptyLines()) {
        record.fields.clear();
        return false;
    }
    record.line = line_;
    RecordScan scan{record};
    scan.startField();
    for (;;) {
        // Plain text up to the next comma (outside quotes), line break or quote is taken at once.
        if (takePlainRun(scan)) continue;
        const int byte = takeByte();
        if (byte == kEnd) {
            if (scan.quoted) record.error = "a quoted field is not closed";
            break;
        }
        const char c = static_cast<char>(byte);
        if (scan.quoted) {
            takeQuotedByte(scan, c);
        } else if (!takeUnquotedByte(scan, c)) {
            break;
        }
    }
    record.fields.resize(scan.count);
    return true;
}

}  // namespace bagquote
