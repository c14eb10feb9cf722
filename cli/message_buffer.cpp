/*
 * Gathers standard-error messages in a PendingMessages block that is registered with the
 * ending-signal handler. The block is written out with the ending signals held back, so the
 * handler never writes it a second time.
 */
#include "cli/message_buffer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace bagquote {

MessageBuffer::MessageBuffer(int descriptor) {
    pending_->descriptor = descriptor;
    writeOnEndingSignal(pending_.get());
}

MessageBuffer::~MessageBuffer() {
    writeBlock();
    forgetOnEndingSignal(pending_.get());
}

// EINTR retries the write; any other error sets failed_, which stops this write and every later
// one.
void MessageBuffer::writeOut(const char* text, std::size_t size) {
    while (size > 0 && !failed_) {
        const ssize_t written = ::write(pending_->descriptor, text, size);
        if (written < 0) {
            failed_ = errno != EINTR;
            continue;
        }
        text += written;
        size -= static_cast<std::size_t>(written);
    }
}

void MessageBuffer::writeBlock() {
    const std::size_t filled = pending_->filled.load(std::memory_order_relaxed);
    if (filled == 0) return;
    // The handler must not write the block again while it is half out.
    const SignalsHeldBack held;
    writeOut(pending_->block.data(), filled);
    pending_->filled.store(0, std::memory_order_release);
}

std::streamsize MessageBuffer::xsputn(const char* text, std::streamsize size) {
    if (failed_) return 0;
    const auto length = static_cast<std::size_t>(size);
    std::size_t filled = pending_->filled.load(std::memory_order_relaxed);
    // A message that does not fit the rest of the block sends the block first. For example, 1,000
    // bytes with 65,000 of 65,536 filled are copied to the start of the emptied block. A message
    // larger than the whole block is written directly.
    if (length > pending_->block.size() - filled) {
        writeBlock();
        filled = 0;
    }
    if (length > pending_->block.size()) {
        const SignalsHeldBack held;
        writeOut(text, length);
    } else {
        std::memcpy(pending_->block.data() + filled, text, length);
        // Published only once copied: the handler writes whole messages.
        pending_->filled.store(filled + length, std::memory_order_release);
    }
    return failed_ ? 0 : size;
}

MessageBuffer::int_type MessageBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char character = traits_type::to_char_type(c);
    return xsputn(&character, 1) == 1 ? c : traits_type::eof();
}

int MessageBuffer::sync() {
    writeBlock();
    return failed_ ? -1 : 0;
}

}  // namespace bagquote
