/*
 * Carries out one quoting request against a chosen price book. runRequest picks, in order, a
 * letter, a price-break table, a batch file or a single quote. Each path first prepares the form
 * with InputChecks and gathers findings. These are warnings, or under --strict a refusal with exit
 * failure before anything is saved or printed. With --save the quote goes into the register before
 * any output, and the register's number then appears in the JSON, after the report, or as the
 * letter's reference.
 */
#include "cli/run_request.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "cli/batch/batch_quote.h"
#include "cli/break_list.h"
#include "cli/cli_messages.h"
#include "cli/exit_codes.h"
#include "cli/letter_output.h"
#include "cli/price_break_table.h"
#include "cli/register/quote_saving.h"
#include "orders/input_checks.h"
#include "report/break_quantities.h"
#include "report/cheaper_order.h"
#include "report/price_breaks.h"
#include "report/quote_json.h"
#include "report/quote_result.h"
#include "report/report_text.h"

namespace bagquote {
namespace {

// Drops a '\r' only where a '\n' follows, so "x\r\ny" gives "x\ny" and a lone '\r' stays.
std::string withLineFeeds(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        result += text[i];
    }
    return result;
}

// Writes the findings as warnings, or as errors under --strict; true when they refuse the quote.
bool reportFindings(const std::vector<std::string>& findings, bool strict, std::ostream& err) {
    for (const std::string& finding : findings) {
        // Under --strict the finding is written bare; otherwise it follows "warning: ".
        writeMessage(err, {strict ? "" : "warning: ", finding});
    }
    return strict && !findings.empty();
}

// The quote as --json writes it: the quote's members, the register's number where it was
// saved, and, where a larger order costs less, that order.
std::string singleQuoteJson(const QuoteResult& result, const QuoteForm& asEntered,
                            const PriceBook& book, const std::optional<std::string>& number) {
    std::string json;
    JsonObjectWriter object(json);
    addQuoteMembers(object, result);
    if (number) object.add("number", *number);
    // The cheaper order is searched from the form as entered, not from the result, and the member
    // is left out when no larger order costs less.
    if (const std::optional<CheaperOrder> cheaper = findCheaperOrder(asEntered, book)) {
        JsonObjectWriter member = object.addObject("cheaperOrder");
        member.add("quantity", static_cast<double>(cheaper->quantity));
        member.add("orderTotal", cheaper->orderTotalText);
        member.close();
    }
    object.close();
    return json;
}

int printSingleQuote(CliRequest& request, const PriceBook& book, std::ostream& out,
                     std::ostream& err) {
    std::vector<std::string> findings;
    const InputChecks checks(false);  // a single quote is the window's, grouped numbers and all
    checks.prepareForQuote(request.form, findings);
    // The copy is taken before runQuote receives the form, so saving and the cheaper-order search
    // see the form as prepared, whatever runQuote does with it.
    const MemoryForm asEntered = MemoryForm::copyOf(request.form);
    const QuoteResult result = runQuote(request.form, book);
    InputChecks::checkPrice(result.figures, findings);
    // Findings about the form and the price are reported together; under --strict any one of them
    // stops here, before saving.
    if (reportFindings(findings, request.strict, err)) return kExitFailure;
    // Saved first: a quote the register could not keep is not printed as if it had been.
    std::optional<std::string> number;
    if (request.save) {
        QuoteSaving saving = saveRequestedQuote(request, asEntered, book, std::nullopt, err);
        // A failed save returns its own exit code, and no quote is printed.
        if (!saving.number) return saving.exitCode;
        number = std::move(saving.number);
    }
    if (request.json) {
        out << singleQuoteJson(result, asEntered, book, number) << '\n';
        return kExitDone;
    }
    out << result.title << "\n\n" << withLineFeeds(reportText(result)) << '\n';
    if (number) out << kQuoteNumberCaption << *number << '\n';
    return kExitDone;
}

// --breaks-file: its quantities into the request; false, said on `err`, when it cannot be read.
bool readBreaksFile(CliRequest& request, std::ostream& err) {
    if (!request.breaksPath) return true;
    std::ifstream file;
    // For "-" the breaks come from standard input; any other path is opened as a file.
    if (*request.breaksPath != "-") file.open(*request.breaksPath);
    std::istream& in = *request.breaksPath == "-" ? std::cin : file;
    if (!in) {
        writeMessage(err, {"cannot open ", *request.breaksPath, ": ", std::strerror(errno)});
        return false;
    }
    if (auto error = readBreakFile(in, *request.breaksPath, request.breaks)) {
        writeMessage(err, {*error});
        return false;
    }
    return true;
}

// --save with --letter: a letter the book cannot give is refused before anything is saved; the
// letter then carries the register's number as its reference, which is printed too.
int saveAndWriteLetter(const CliRequest& request, const PriceBook& book,
                       std::span<const std::uint64_t> quantities, std::ostream& out,
                       std::ostream& err) {
    LetterSettings settings = letterSettingsOf(request);
    // A trial letter with no quantities shows whether the book can give this letter at all. If it
    // cannot, nothing is saved and the exit is a usage error.
    const LetterMaking trial = makeQuoteLetter(request.form, book, {}, settings);
    if (!trial.letter) {
        writeMessage(err, {trial.error});
        return kExitUsageError;
    }
    const LetterRecord letter{settings.language, settings.currency, settings.date};
    QuoteSaving saving = saveRequestedQuote(request, request.form, book, letter, err);
    if (!saving.number) return saving.exitCode;
    settings.reference = saving.number;
    const int exitCode =
        writeLetterFile(request.form, book, quantities, settings, *request.letterPath, out, err);
    // The number is printed even when writing the letter failed, since the quote is already in the
    // register; the letter's exit code is still returned.
    out << kQuoteNumberCaption << *saving.number << '\n';
    return exitCode;
}

// --letter: the breaks of --breaks where given, else the standard ones around the quantity.
int printLetter(CliRequest& request, const PriceBook& book, std::ostream& out, std::ostream& err) {
    if (!readBreaksFile(request, err)) return kExitUsageError;
    std::vector<std::string> findings;
    InputChecks(false).prepareForQuote(request.form, findings);
    // The price check runs on a copy, so runQuote never receives request.form itself before the
    // letter is written from it.
    MemoryForm copy = MemoryForm::copyOf(request.form);
    InputChecks::checkPrice(runQuote(copy, book).figures, findings);
    if (reportFindings(findings, request.strict, err)) return kExitFailure;
    // Breaks from --breaks or --breaks-file win; otherwise the standard quantities around the
    // form's whole-bag quantity are used.
    const std::vector<std::uint64_t> quantities =
        !request.breaks.empty()
            ? request.breaks
            : breakQuantitiesFor(wholeBagQuantity(request.form.text(TextField::quantity)))
                  .quantities;
    if (!request.save) return writeQuoteLetter(request, book, quantities, out, err);
    return saveAndWriteLetter(request, book, quantities, out, err);
}

int printPriceBreaks(CliRequest& request, const PriceBook& book, std::ostream& out,
                     std::ostream& err) {
    if (!readBreaksFile(request, err)) return kExitUsageError;
    std::vector<std::string> findings;
    InputChecks(false).prepareForQuote(request.form, findings);
    // Every break is quoted and its price checked; under --strict a finding in any one break
    // refuses the whole table.
    const std::vector<PriceBreak> breaks = quotePriceBreaks(request.form, book, request.breaks);
    for (const PriceBreak& priceBreak : breaks) {
        InputChecks::checkPrice(priceBreak.quote.figures, findings);
    }
    if (reportFindings(findings, request.strict, err)) return kExitFailure;
    out << (request.json ? priceBreaksJson(breaks) + "\n" : priceBreakTable(breaks));
    return kExitDone;
}

int runBatchFile(CliRequest& request, const PriceBook& book, std::ostream& out, std::ostream& err) {
    const std::string& path = *request.batchPath;
    if (path == "-") return runBatch(std::cin, request, book, out, err);
    // A directory gets its own message and a usage error before any open is tried.
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        writeMessage(err, {path, " is a directory, not a batch file"});
        return kExitUsageError;
    }
    // Opened in binary mode, so line endings reach runBatch as they are in the file.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        writeMessage(err, {"cannot open ", path, ": ", std::strerror(errno)});
        return kExitUsageError;
    }
    return runBatch(file, request, book, out, err);
}

}  // namespace

int runRequest(CliRequest& request, const PriceBook& book, std::ostream& out, std::ostream& err) {
    // Precedence is --letter first (it reads breaks itself), then breaks from either option, then
    // --batch, else one quote. For example, --letter with --batch writes only the letter.
    if (request.letterPath) return printLetter(request, book, out, err);
    if (!request.breaks.empty() || request.breaksPath) {
        return printPriceBreaks(request, book, out, err);
    }
    if (request.batchPath) return runBatchFile(request, book, out, err);
    return printSingleQuote(request, book, out, err);
}

}  // namespace bagquote
