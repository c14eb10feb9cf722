// bagquote-cli: quotes without a window: one order, price breaks, or every row of a CSV file.

#include <unistd.h>

#include <csignal>
#include <ostream>
#include <string_view>
#include <vector>

#include "cli/descriptor_output.h"
#include "cli/ending_signals.h"
#include "cli/message_buffer.h"
#include "cli/run_cli.h"

int main(int argc, char* argv[]) {
    // Past a file-size limit a write then fails with EFBIG, which is reported, instead of the
    // signal ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    bagquote::handleEndingSignals();
    bagquote::DescriptorBuffer standardOutput(STDOUT_FILENO, true);
    std::ostream out(&standardOutput);
    bagquote::MessageBuffer standardError(STDERR_FILENO);
    std::ostream err(&standardError);
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    int exitCode = 0;
    try {
        exitCode = bagquote::runCli(arguments, out, err);
    } catch (...) {
        // The messages so far go out before the program ends as it would have.
        err.flush();
        throw;
    }
    err.flush();
    return exitCode;
}
