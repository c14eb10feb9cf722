#pragma once

// Reading a small file whole: a key, a signature, a price book.

#include <cstddef>
#include <optional>
#include <string>

namespace bagquote {

struct SmallFileReading {
    std::optional<std::string> bytes;
    std::string error;  // "PATH: cannot read: REASON", "PATH: larger than N bytes"
};

// The file's bytes, exactly as stored, when it holds at most `maxBytes`.
SmallFileReading readSmallFile(const std::string& path, std::size_t maxBytes);

}  // namespace bagquote
