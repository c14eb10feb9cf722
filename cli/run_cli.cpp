#include "cli/run_cli.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "cli/batch_quote.h"
#include "cli/cli_options.h"
#include "cli/cli_usage.h"
#include "cli/price_break_table.h"
#include "report/price_breaks.h"
#include "report/quote_json.h"
#include "report/quote_result.h"
#include "report/report_text.h"

namespace bagquote {
namespace {

constexpr int kUsageError = 2;
constexpr int kFailure = 1;

std::string withLineFeeds(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        result += text[i];
    }
    return result;
}

void printSingleQuote(CliRequest& request, std::ostream& out) {
    const QuoteResult result = runQuote(request.form);
    if (request.json) {
        out << quoteJson(result) << '\n';
    } else {
        out << result.title << "\n\n" << withLineFeeds(reportText(result)) << '\n';
    }
}

int runRequest(CliRequest& request, std::ostream& out, std::ostream& err) {
    if (!request.breaks.empty()) {
        const std::vector<PriceBreak> breaks = quotePriceBreaks(request.form, request.breaks);
        out << (request.json ? priceBreaksJson(breaks) + "\n" : priceBreakTable(breaks));
        return 0;
    }
    if (!request.batchPath) {
        printSingleQuote(request, out);
        return 0;
    }
    if (*request.batchPath == "-") return runBatch(std::cin, request, out, err);
    std::ifstream file(*request.batchPath, std::ios::binary);
    if (!file) {
        err << "bagquote-cli: cannot open " << *request.batchPath << ": " << std::strerror(errno)
            << '\n';
        return kUsageError;
    }
    return runBatch(file, request, out, err);
}

// Writes into a temporary file beside the target and puts it in the target's place only when
// the run has written everything, so a failed run never leaves a half-written file behind.
int runIntoFile(CliRequest& request, const std::string& path, std::ostream& err) {
    std::string temporary = path + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        err << "bagquote-cli: cannot write " << path << ": " << std::strerror(errno) << '\n';
        return kFailure;
    }
    // mkstemp makes the file private; give it the permissions a new file normally gets.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(descriptor, 0666 & ~mask);
    close(descriptor);

    int exitCode = 0;
    bool writeFailed = false;
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        exitCode = runRequest(request, file, err);
        file.close();
        writeFailed = file.fail();
    }
    // Bad rows of a batch are skipped: every good row is written, so the file is kept.
    const bool keep = !writeFailed && (exitCode == 0 || exitCode == kFailure);
    if (keep && std::rename(temporary.c_str(), path.c_str()) == 0) return exitCode;
    const int renameError = errno;
    std::remove(temporary.c_str());
    if (writeFailed || keep) {
        err << "bagquote-cli: cannot write " << path;
        if (keep) err << ": " << std::strerror(renameError);
        err << '\n';
        return kFailure;
    }
    return exitCode;
}

}  // namespace

int runCli(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
    CliParse parse = parseCliArguments(arguments);
    if (!parse.error.empty()) {
        err << "bagquote-cli: " << parse.error << '\n' << cliUsage();
        return kUsageError;
    }
    CliRequest& request = parse.request;
    if (request.help) {
        out << cliUsage();
        return 0;
    }
    if (request.version) {
        out << "bagquote-cli " << BAGQUOTE_VERSION << '\n';
        return 0;
    }
    if (request.outputPath) return runIntoFile(request, *request.outputPath, err);
    return runRequest(request, out, err);
}

}  // namespace bagquote
