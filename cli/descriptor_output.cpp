/*
 * Stream buffer that writes through a fixed buffer to a POSIX file descriptor, closing it on close
 * or destruction when owned. The first write or close error is kept in error_, and after it no
 * further bytes are written. finishOutput flushes a stream and closes its buffer, returning the
 * error's text or an empty string on success.
 */
#include "cli/descriptor_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace bagquote {

DescriptorBuffer::DescriptorBuffer(int descriptor, bool owned)
    : descriptor_(descriptor), owned_(owned) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorBuffer::~DescriptorBuffer() {
    if (owned_ && descriptor_ >= 0) ::close(descriptor_);
}

bool DescriptorBuffer::writeAll(const char* text, std::size_t size) {
    // Partial writes resume where they stopped and EINTR is retried; any other error ends the
    // loop, and later calls then write nothing and return false.
    while (size > 0 && error_ == 0) {
        const ssize_t written = ::write(descriptor_, text, size);
        if (written < 0) {
            if (errno != EINTR) error_ = errno;
            continue;
        }
        text += written;
        size -= static_cast<std::size_t>(written);
    }
    return error_ == 0;
}

bool DescriptorBuffer::flushBuffer() {
    const auto size = static_cast<std::size_t>(pptr() - pbase());
    // The put area is reset before writing, so even a failed flush leaves it empty and its bytes
    // are dropped.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return writeAll(buffer_.data(), size);
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
    if (!flushBuffer()) return traits_type::eof();
    // overflow(eof) only flushes, as sync does.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize DescriptorBuffer::xsputn(const char* text, std::streamsize size) {
    const auto length = static_cast<std::size_t>(size);
    if (length <= static_cast<std::size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), text, length);
        pbump(static_cast<int>(length));
        return size;
    }
    // A large write goes out at once rather than through the buffer.
    if (!flushBuffer() || !writeAll(text, length)) return 0;
    return size;
}

int DescriptorBuffer::sync() { return flushBuffer() ? 0 : -1; }

bool DescriptorBuffer::close() {
    const bool flushed = flushBuffer();
    if (owned_ && descriptor_ >= 0) {
        // A close error is recorded only when no earlier error was, so the first reason is the one
        // reported.
        if (::close(descriptor_) != 0 && error_ == 0) error_ = errno;
        descriptor_ = -1;
    }
    return flushed && error_ == 0;
}

std::string finishOutput(std::ostream& out) {
    out.flush();
    auto* buffer = dynamic_cast<DescriptorBuffer*>(out.rdbuf());
    // Without a DescriptorBuffer, a failed stream gives the generic "write error".
    if (buffer != nullptr && !buffer->close()) return std::strerror(buffer->error());
    if (!out)
        return buffer != nullptr && buffer->error() != 0 ? std::strerror(buffer->error())
                                                         : "write error";
    return {};
}

}  // namespace bagquote
