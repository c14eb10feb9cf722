/*
 * Builds a quote letter from a form, a price book and break quantities, and writes it as HTML or
 * plain text to a file or to standard output. writeQuoteLetter takes its settings from the request
 * through letterSettingsOf and hands off to writeLetterFile, which renders the letter and picks
 * where it goes. A file goes through OutputFile, so it appears whole or not at all.
 */
#include "cli/letter_output.h"

#include <ctime>
#include <memory>
#include <string>

#include "cli/cli_messages.h"
#include "cli/contact_details.h"
#include "cli/exit_codes.h"
#include "cli/output_file.h"
#include "report/letter_html.h"
#include "report/letter_text.h"
#include "report/quote_letter.h"

namespace bagquote {
namespace {

// Today in the local time zone, as YYYY-MM-DD.
std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    // strftime returns 0 when the text does not fit the 16 bytes, and the date is then empty. With
    // a four-digit year, "%Y-%m-%d" takes 10 characters plus the terminator.
    return std::strftime(text, sizeof text, "%Y-%m-%d", &local) > 0 ? text : "";
}

int writeIntoLetterFile(const std::string& path, const std::string& content, std::ostream& err) {
    std::string error;
    const std::unique_ptr<OutputFile> file = OutputFile::open(path, error);
    if (!file) {
        writeMessage(err, {error});
        return kExitFailure;
    }
    file->stream() << content;
    // commit discards the temporary file itself when it fails.
    if (auto failure = file->commit()) {
        writeMessage(err, {*failure});
        return kExitFailure;
    }
    return kExitDone;
}

}  // namespace

LetterContacts factoryContacts() {
    return {kInquiryChatNumber, kPhoneNumber1, kPhoneNumber2, kHomePageUrl};
}

LetterSettings letterSettingsOf(const CliRequest& request) {
    LetterSettings settings;
    settings.language = request.language;
    settings.date = request.letterDate.value_or(today());
    settings.currency = request.currency;
    settings.contacts = factoryContacts();
    return settings;
}

int writeQuoteLetter(const CliRequest& request, const PriceBook& book,
                     std::span<const std::uint64_t> breakQuantities, std::ostream& out,
                     std::ostream& err) {
    return writeLetterFile(request.form, book, breakQuantities, letterSettingsOf(request),
                           *request.letterPath, out, err);
}

int writeLetterFile(const QuoteForm& form, const PriceBook& book,
                    std::span<const std::uint64_t> breakQuantities, const LetterSettings& settings,
                    const std::string& path, std::ostream& out, std::ostream& err) {
    const LetterMaking making = makeQuoteLetter(form, book, breakQuantities, settings);
    if (!making.letter) {
        writeMessage(err, {making.error});
        return kExitUsageError;
    }
    // Only a name ending in lower-case ".txt" gives plain text; ".html", "-" and any other name
    // give HTML.
    const bool text = path.ends_with(".txt");
    const std::string content =
        text ? quoteLetterText(*making.letter) : quoteLetterHtml(*making.letter);
    if (path == "-") {
        out << content;  // its failure is said where standard output is finished
        return kExitDone;
    }
    return writeIntoLetterFile(path, content, err);
}

}  // namespace bagquote
