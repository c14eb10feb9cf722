#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/form/memory_form.h"
#include "orders/text_encoding.h"
#include "register/detail_texts.h"
#include "report/letter_texts.h"

namespace bagquote {

// The two books --compare-prices compares: the one prices start from and the new one.
struct ComparedBooks {
    std::string oldPath;
    std::string newPath;
};

// What the command line asks for: one quote, a quote per quantity, or a quote per row of a file.
struct CliRequest {
    MemoryForm form;  // the options' texts on the window's initial form
    bool json = false;
    bool help = false;
    bool version = false;
    bool listStyles = false;
    bool asTyped = false;               // --as-typed: a batch quotes suspect rows, with warnings
    bool strict = false;                // --strict: a single quote with a finding is refused
    bool printPrices = false;           // --print-prices: write the price book in use
    std::vector<std::uint64_t> breaks;  // --breaks: whole quantities, in the order given
    std::optional<std::string> breaksPath;  // --breaks-file: a file, or "-"
    std::optional<std::string> batchPath;   // --batch: a file, or "-" for standard input
    EncodingChoice encoding = EncodingChoice::detect;
    std::optional<bool> byteOrderMark;  // --bom; unset: as the batch file has it
    std::optional<std::string> outputPath;
    std::optional<std::string> pricesPath;              // --prices: quote with this book
    std::optional<std::string> checkPricesPath;         // --check-prices: only check this book
    std::optional<std::string> signaturePath;           // --signature: the checked book's minisig
    std::optional<std::string> publicKey;               // --public-key: a key file or its text
    std::optional<ComparedBooks> comparedBooks;         // --compare-prices OLD NEW
    std::optional<std::string> letterPath;              // --letter: .html, .txt or "-"
    LetterLanguage language = LetterLanguage::chinese;  // --language
    std::optional<std::string> currency;                // --currency: a code of the book
    std::optional<std::string> letterDate;              // --date; unset: today
    bool save = false;                                  // --save: keep the quote in the register
    CustomerDetails details;                            // --customer, --contact, --note
    std::optional<std::string> registerName;            // --register: a file or a URL
};

struct CliParse {
    CliRequest request;
    std::string error;  // empty when the arguments were understood
};

// Reads the arguments after the program name. An option's value is always the next argument,
// taken verbatim (also when empty or starting with "-"), or follows "=" in the same argument;
// --compare-prices takes the argument after its value as its second.
CliParse parseCliArguments(std::span<const std::string_view> arguments);

}  // namespace bagquote
