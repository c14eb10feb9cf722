#include "cli/run_cli.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cli/cli_messages.h"
#include "cli/cli_options.h"
#include "cli/cli_usage.h"
#include "cli/descriptor_output.h"
#include "cli/exit_codes.h"
#include "cli/output_file.h"
#include "cli/price_book_check.h"
#include "cli/price_comparison_output.h"
#include "cli/register/run_register.h"
#include "cli/run_request.h"
#include "engine/form/bag_styles.h"
#include "engine/prices/built_in_price_book.h"
#include "engine/prices/price_book_reader.h"
#include "engine/prices/price_book_writer.h"

namespace bagquote {
namespace {

// What the request writes, to the stream given; returns the exit code.
using Output = std::function<int(std::ostream&)>;

// Writes the output into the file --output names. Bad rows of a batch are skipped and every
// good row written, so a batch's file is kept on exit code 1 as on 0; a quote that --strict
// refuses leaves the old file as it was.
int writeIntoFile(const CliRequest& request, const std::string& path, const Output& output,
                  std::ostream& err) {
    std::string error;
    const std::unique_ptr<OutputFile> file = OutputFile::open(path, error);
    if (!file) {
        writeMessage(err, {error});
        return kExitFailure;
    }
    const int exitCode = output(file->stream());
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

// The book to quote with: the one --prices names, else the built-in one; none, said on `err`,
// when the file named cannot be read or fails a check.
std::optional<PriceBook> priceBookFor(const CliRequest& request, std::ostream& err) {
    if (!request.pricesPath) return builtInPriceBook();
    PriceBookReading reading = readPriceBookFile(*request.pricesPath);
    if (!reading.book) writeMessage(err, {reading.error});
    return std::move(reading.book);
}

// Writes the output to standard output or the --output file.
int writeOutput(const CliRequest& request, const Output& output, std::ostream& out,
                std::ostream& err) {
    const bool toFile = request.outputPath && *request.outputPath != "-";
    return toFile ? writeIntoFile(request, *request.outputPath, output, err) : output(out);
}

// Quotes, or writes the book with --print-prices, to standard output or the --output file.
int runWithBook(CliRequest& request, std::ostream& out, std::ostream& err) {
    const std::optional<PriceBook> book = priceBookFor(request, err);
    if (!book) return kExitUsageError;
    const Output output = [&](std::ostream& stream) {
        if (!request.printPrices) return runRequest(request, *book, stream, err);
        stream << priceBookJson(*book);
        return kExitDone;
    };
    return writeOutput(request, output, out, err);
}

// Compares two books, or quotes with one.
int runWithBooks(CliRequest& request, std::ostream& out, std::ostream& err) {
    if (!request.comparedBooks) return runWithBook(request, out, err);
    const Output output = [&](std::ostream& stream) {
        return writePriceComparison(request, stream, err);
    };
    return writeOutput(request, output, out, err);
}

// Where "register" starts the register's commands: first, or after a --register. None when
// the arguments are a quote's.
std::optional<std::size_t> registerCommandAt(std::span<const std::string_view> arguments,
                                             std::optional<std::string>& registerName) {
    std::size_t at = 0;
    if (!arguments.empty() && arguments[0] == "--register" && arguments.size() > 1) {
        registerName = std::string(arguments[1]);
        at = 2;
    } else if (!arguments.empty() && arguments[0].starts_with("--register=")) {
        registerName = std::string(arguments[0].substr(std::string_view("--register=").size()));
        at = 1;
    }
    if (at < arguments.size() && arguments[at] == "register") return at;
    registerName.reset();
    return std::nullopt;
}

// The messages go out before what is left of the output, as each went out at once when standard
// error was unbuffered: a terminal shows a quote's warnings above it.
int finished(int exitCode, std::ostream& out, std::ostream& err) {
    err.flush();
    const std::string failure = finishOutput(out);
    if (!failure.empty()) {
        writeMessage(err, {"cannot write standard output: ", failure});
        return kExitFailure;
    }
    return exitCode;
}

}  // namespace

int runCli(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
    std::optional<std::string> registerName;
    if (const std::optional<std::size_t> at = registerCommandAt(arguments, registerName)) {
        const int exitCode =
            runRegister(arguments.subspan(*at + 1), std::move(registerName), out, err);
        return finished(exitCode, out, err);
    }
    CliParse parse = parseCliArguments(arguments);
    if (!parse.error.empty()) {
        writeMessage(err, {parse.error, "\nTry 'bagquote-cli --help'."});
        return kExitUsageError;
    }
    CliRequest& request = parse.request;
    int exitCode = kExitDone;
    const bool informed = printInformation(request, out);
    if (!informed && request.checkPricesPath) {
        exitCode = checkPriceBookFile(request, out, err);
    } else if (!informed) {
        // A file's output is finished, and its failure said, where it is written.
        if (request.outputPath && *request.outputPath != "-")
            return runWithBooks(request, out, err);
        exitCode = runWithBooks(request, out, err);
    }
    return finished(exitCode, out, err);
}

}  // namespace bagquote
