#include "cli/run_cli.h"

#include <memory>
#include <string>

#include "cli/cli_messages.h"
#include "cli/cli_options.h"
#include "cli/cli_usage.h"
#include "cli/descriptor_output.h"
#include "cli/exit_codes.h"
#include "cli/output_file.h"
#include "cli/run_request.h"
#include "engine/bag_styles.h"

namespace bagquote {
namespace {

// Runs the request into the file --output names. Bad rows of a batch are skipped and every
// good row written, so a batch's file is kept on exit code 1 as on 0; a quote that --strict
// refuses leaves the old file as it was.
int runIntoFile(CliRequest& request, const std::string& path, std::ostream& err) {
    std::string error;
    const std::unique_ptr<OutputFile> file = OutputFile::open(path, error);
    if (!file) {
        writeMessage(err, {error});
        return kExitFailure;
    }
    const int exitCode = runRequest(request, file->stream(), err);
    // Only a batch writes something on failure: its good rows.
    const bool keep = exitCode == kExitDone || (exitCode == kExitFailure && request.batchPath);
    if (!keep) {
        file->discard();
        return exitCode;
    }
    if (auto failure = file->commit()) {
        writeMessage(err, {*failure});
        return kExitFailure;
    }
    return exitCode;
}

// What the program prints without quoting anything.
bool printInformation(const CliRequest& request, std::ostream& out) {
    if (request.help) {
        out << cliUsage();
    } else if (request.version) {
        out << "bagquote-cli " << BAGQUOTE_VERSION << '\n';
    } else if (request.listStyles) {
        for (const std::string_view style : kBagStylesInListOrder) out << style << '\n';
    } else {
        return false;
    }
    return true;
}

}  // namespace

int runCli(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
    CliParse parse = parseCliArguments(arguments);
    if (!parse.error.empty()) {
        writeMessage(err, {parse.error, "\nTry 'bagquote-cli --help'."});
        return kExitUsageError;
    }
    CliRequest& request = parse.request;
    int exitCode = kExitDone;
    if (!printInformation(request, out)) {
        const bool toFile = request.outputPath && *request.outputPath != "-";
        if (toFile) return runIntoFile(request, *request.outputPath, err);
        exitCode = runRequest(request, out, err);
    }
    const std::string failure = finishOutput(out);
    if (!failure.empty()) {
        writeMessage(err, {"cannot write standard output: ", failure});
        return kExitFailure;
    }
    return exitCode;
}

}  // namespace bagquote
