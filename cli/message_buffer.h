#pragma once

#include <memory>
#include <streambuf>

#include "cli/ending_signals.h"

namespace bagquote {

// Standard error as bagquote-cli writes its messages: gathered into a block that goes out when
// the next message would not fit, when the stream is flushed and when it is destroyed, and that
// a signal ending the program writes before it dies (ending_signals.h). A batch's thousands of
// warnings so take a few system calls instead of one each, in the order they were written. A
// message written in one piece, as writeMessage does, is split between two writes only when it
// is larger than a block. A failed write is not reported (standard error is where it would be
// said): the stream fails, and writes nothing more, as an unbuffered one would.
class MessageBuffer : public std::streambuf {
public:
    explicit MessageBuffer(int descriptor);
    ~MessageBuffer() override;
    MessageBuffer(const MessageBuffer&) = delete;
    MessageBuffer& operator=(const MessageBuffer&) = delete;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize size) override;
    int sync() override;

private:
    void writeOut(const char* text, std::size_t size);
    void writeBlock();

    std::unique_ptr<PendingMessages> pending_ = std::make_unique<PendingMessages>();
    bool failed_ = false;
};

}  // namespace bagquote
