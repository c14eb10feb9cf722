#pragma once

#include <cstdint>
#include <ostream>
#include <span>

#include "cli/cli_options.h"
#include "engine/prices/price_book.h"
#include "report/quote_letter.h"

namespace bagquote {

// --letter: the quote letter of the form with price breaks at these quantities, as HTML (a
// .html file or "-", standard output) or plain text (a .txt file), written whole or not at all.
// Returns the exit code; a letter the book cannot give (a currency it lacks, a date that is no
// day) is a usage error.
int writeQuoteLetter(const CliRequest& request, const PriceBook& book,
                     std::span<const std::uint64_t> breakQuantities, std::ostream& out,
                     std::ostream& err);

// The letter's settings as the options give them, with the factory's contact details; the
// reference, when given, is the register's number.
LetterSettings letterSettingsOf(const CliRequest& request);

// The same for any form and settings, to `path` (".html", ".txt" or "-").
int writeLetterFile(const QuoteForm& form, const PriceBook& book,
                    std::span<const std::uint64_t> breakQuantities, const LetterSettings& settings,
                    const std::string& path, std::ostream& out, std::ostream& err);

// A letter's contact details, which the build sets.
LetterContacts factoryContacts();

}  // namespace bagquote
