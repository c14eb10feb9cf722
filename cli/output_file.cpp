/*
 * Opens the destination of an output, writes to it through a DescriptorBuffer, and then either
 * commits or discards it. open follows links at the end of the path. It writes existing
 * non-regular files and /dev or /proc paths directly, and gives everything else a temporary
 * sibling that is registered for removal on an ending signal. commit renames that temporary file
 * over the target and discard removes it, each unregistering it first.
 */
#include "cli/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/ending_signals.h"

namespace bagquote {
namespace {

// Bounds the hops, so a loop of links ends.
constexpr int kMostLinksFollowed = 40;

// "a/b" gives "a", "/b" gives "/", and a bare "b" gives ".".
std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Kernel-made files (/dev/stdout is a link into /proc) are written, never replaced.
bool isSystemPath(const std::string& path) {
    return path.starts_with("/dev/") || path.starts_with("/proc/");
}

// The path with every symbolic link at its end followed, also one that points nowhere yet.
std::string followLinks(std::string path) {
    for (int hop = 0; hop < kMostLinksFollowed && !isSystemPath(path); ++hop) {
        std::array<char, 4096> target{};
        const ssize_t length = readlink(path.c_str(), target.data(), target.size() - 1);
        if (length < 0) break;  // not a link
        std::string next(target.data(), static_cast<std::size_t>(length));
        // A relative target is taken from the link's own directory, as the system resolves it.
        path = next.starts_with('/') ? next : directoryOf(path) + "/" + next;
    }
    return path;
}

std::string failure(const std::string& what, const std::string& path) {
    return "cannot " + what + " " + path + ": " + std::strerror(errno);
}

}  // namespace

OutputFile::OutputFile(int descriptor, std::string path, std::string temporary)
    : path_(std::move(path)),
      temporary_(std::move(temporary)),
      buffer_(descriptor, true),
      stream_(&buffer_) {}

OutputFile::~OutputFile() { discard(); }

std::unique_ptr<OutputFile> OutputFile::open(const std::string& given, std::string& error) {
    const std::string path = followLinks(given);
    struct stat existing {};
    const bool exists = stat(path.c_str(), &existing) == 0;
    if ((exists && !S_ISREG(existing.st_mode)) || isSystemPath(path)) {
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (descriptor < 0) {
            error = failure("write", given);
            return nullptr;
        }
        return std::unique_ptr<OutputFile>(new OutputFile(descriptor, path, {}));
    }
    // The temporary name lies in the target's directory, so the rename in commit stays within one
    // file system.
    std::string temporary = path + ".XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        error = failure("write", given);
        return nullptr;
    }
    removeOnEndingSignal(temporary);
    if (exists) {
        // The replacement keeps what the file was: its owner where we may set it, its mode.
        if (fchown(descriptor, existing.st_uid, existing.st_gid) != 0) {
            // When the owner cannot be set, the group alone is still tried, and that result is
            // ignored.
            [[maybe_unused]] const int ignored =
                fchown(descriptor, static_cast<uid_t>(-1), existing.st_gid);
        }
        fchmod(descriptor, existing.st_mode & 07777);
    } else {
        // mkstemp makes the file private; give it the permissions a new file normally gets.
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(descriptor, 0666 & ~mask);
    }
    return std::unique_ptr<OutputFile>(new OutputFile(descriptor, path, temporary));
}

std::optional<std::string> OutputFile::commit() {
    stream_.flush();
    if (!buffer_.close()) {
        // The errno of the first failed write is restored, so failure() names its reason.
        errno = buffer_.error();
        std::string message = failure("write", path_);
        discard();
        return message;
    }
    if (temporary_.empty()) return std::nullopt;
    if (std::rename(temporary_.c_str(), path_.c_str()) != 0) {
        std::string message = failure("replace", path_);
        discard();
        return message;
    }
    // Unregistered because the file now lives under the target's name.
    keepOnEndingSignal();
    temporary_.clear();
    return std::nullopt;
}

void OutputFile::discard() {
    buffer_.close();
    // A second call finds the temporary name empty and only closes the buffer again.
    if (temporary_.empty()) return;
    keepOnEndingSignal();
    std::remove(temporary_.c_str());
    temporary_.clear();
}

}  // namespace bagquote
