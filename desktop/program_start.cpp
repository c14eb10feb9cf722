/*
 * Decides whether a window can be shown and writes the --help and --version answers; writeAnswer
 * closes standard output, so nothing may be written there after it.
 */
#include "desktop/program_start.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bagquote {

bool hasDesktopSession(int argc, char* argv[]) {
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    const auto platformGiven = [&] {
        // Only an argument equal to "-platform" counts, and argv[0] is scanned too.
        return std::any_of(argv, argv + argc, [](const char* argument) {
            return std::strcmp(argument, "-platform") == 0;
        });
    };
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM") ||
           platformGiven();
}

int writeAnswer(const QString& text, const QString& programName) {
    const QByteArray bytes = text.toUtf8();
    const auto size = static_cast<std::size_t>(bytes.size());
    // Cleared so that the reason printed comes from these calls alone; a failure that sets no
    // errno is reported as EIO.
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, size, stdout) == size &&
                         std::fflush(stdout) == 0 && std::fclose(stdout) == 0;
    if (!written) {
        std::fprintf(stderr, "%s: cannot write to standard output: %s\n", qPrintable(programName),
                     std::strerror(errno != 0 ? errno : EIO));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace bagquote
