#include "signing/small_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace bagquote {

SmallFileReading readSmallFile(const std::string& path, std::size_t maxBytes) {
    SmallFileReading reading;
    // Told here: not every file system refuses to read a directory as a file.
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        reading.error = path + ": cannot read: " + std::strerror(EISDIR);
        return reading;
    }
    std::ifstream file(path, std::ios::binary);
    std::string bytes;
    if (file) {
        // One byte more than allowed tells a file that is too large.
        bytes.resize(maxBytes + 1);
        file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(file.gcount()));
    }
    if (!file && !file.eof()) {
        reading.error = path + ": cannot read: " + std::strerror(errno);
    } else if (bytes.size() > maxBytes) {
        reading.error = path + ": larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        reading.bytes = std::move(bytes);
    }
    return reading;
}

}  // namespace bagquote
