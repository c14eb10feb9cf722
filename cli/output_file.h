#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "cli/descriptor_output.h"

namespace bagquote {

// Where --output writes. A regular file, or a name not yet taken, is replaced whole: the run
// writes a temporary file in the same directory, which takes the old file's mode (and owner
// where the system lets us), and only a finished run renames it into place. A symbolic link is
// followed and its target replaced, the link kept. Anything else (a device, a FIFO,
// /dev/stdout) is written to directly, never replaced. While a temporary file exists, a signal
// that ends the program (SIGINT, SIGTERM, SIGHUP and the like: ending_signals.h) removes it
// before the program dies of it.
class OutputFile {
public:
    // Opens the output, or gives the message why it cannot be.
    static std::unique_ptr<OutputFile> open(const std::string& path, std::string& error);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    std::ostream& stream() { return stream_; }
    // Writes out and closes; a temporary file is renamed into place. Returns the message why
    // that failed, with the system's reason.
    std::optional<std::string> commit();
    // Leaves things as they were: a temporary file is removed.
    void discard();

private:
    OutputFile(int descriptor, std::string path, std::string temporary);

    std::string path_;       // what is written or replaced, links followed
    std::string temporary_;  // empty when writing directly
    DescriptorBuffer buffer_;
    std::ostream stream_;
};

}  // namespace bagquote
