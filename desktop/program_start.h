#pragma once

#include <QString>

namespace bagquote {

// Whether a window can be shown: a display is named (X11 or Wayland), or a Qt platform is chosen
// in the environment or on the command line. Without one, --help and --version still answer.
bool hasDesktopSession(int argc, char* argv[]);

// Writes an answer (--help, --version) to standard output, flushed and closed; a write that
// fails is told on standard error, after the program's name, with the system's reason, and
// gives exit code 1.
int writeAnswer(const QString& text, const QString& programName);

}  // namespace bagquote
