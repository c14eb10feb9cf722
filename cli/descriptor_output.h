#pragma once

#include <array>
#include <ostream>
#include <streambuf>
#include <string>

namespace bagquote {

// A stream buffer that writes to a file descriptor and keeps the system's reason for the first
// write that failed, so that a full disk or a closed standard output is reported with its
// cause. After a failure it writes nothing more.
class DescriptorBuffer : public std::streambuf {
public:
    // Takes the descriptor; `owned`: close() closes it.
    DescriptorBuffer(int descriptor, bool owned);
    ~DescriptorBuffer() override;
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

    // Writes what is buffered, then closes an owned descriptor; false on any failure.
    bool close();
    // The errno of the first failure, 0 while there has been none.
    [[nodiscard]] int error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize size) override;
    int sync() override;

private:
    bool writeAll(const char* text, std::size_t size);
    bool flushBuffer();

    int descriptor_;
    bool owned_;
    int error_ = 0;
    std::array<char, 1 << 16> buffer_{};
};

// Flushes the stream and, when it writes to a descriptor, closes that. Returns the system's
// reason when some write failed, or an empty text.
std::string finishOutput(std::ostream& out);

}  // namespace bagquote
