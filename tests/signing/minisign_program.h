#pragma once

// Runs Debian's minisign (MINISIGN, the path the build found) as a factory would, for tests that
// compare the library with it.

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace bagquote::testing {

struct ProgramRun {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

inline std::string shellQuoted(const std::string& argument) {
    std::string quoted = "'";
    for (const char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// minisign with the arguments and no input: a key that wants a password fails.
inline ProgramRun runMinisign(const std::vector<std::string>& arguments) {
    std::string command = shellQuoted(MINISIGN);
    for (const std::string& argument : arguments) command += ' ' + shellQuoted(argument);
    command += " </dev/null 2>&1";
    ProgramRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[256];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        run.output.append(buffer, got);
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace bagquote::testing
