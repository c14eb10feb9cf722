/*
 * Builds the --help text by joining fixed text blocks with parts made from the form's field and
 * setting tables, the style list, the register's usage and the default warning percent, so the
 * options and defaults it shows follow those tables. The fixed blocks are split where generated
 * text goes: kRunOptions stops just before a number that kLetterOptions continues after, and
 * kFindings stops at an indent that the setting names fill. cliUsage's order of appends is
 * therefore the order of the help's sections, and a block can only be moved together with the text
 * appended around it.
 */
#include "cli/cli_usage.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "cli/register/run_register.h"
#include "engine/form/bag_styles.h"
#include "engine/form/form_defaults.h"
#include "engine/form/setting_table.h"
#include "engine/numbers/real_to_text.h"
#include "orders/form_settings.h"
#include "report/price_comparison.h"
#include "report/text_table.h"

namespace bagquote {
namespace {

// The column where the options' meanings start.
constexpr std::size_t kMeaningColumn = 20;

// The usage lines and a short description; the closing blank line separates them from the form's
// options, which cliUsage appends straight after.
constexpr std::string_view kHead =
    "Usage: bagquote-cli [options]\n"
    "       bagquote-cli [options] --breaks Q1,Q2,... | --breaks-file FILE\n"
    "       bagquote-cli [options] --batch FILE [--encoding auto|utf8|gbk] [--as-typed]\n"
    "       bagquote-cli [options] --letter FILE [--language zh|en] [--currency CODE]\n"
    "       bagquote-cli --check-prices FILE [--signature FILE.minisig --public-key KEY]\n"
    "       bagquote-cli --compare-prices OLD NEW [--batch FILE] [--json]\n"
    "       bagquote-cli [options] --save [--customer T] [--contact T] [--note T]\n"
    "       bagquote-cli register list|show|requote|status|export ...\n"
    "Quotes orders of non-woven fabric bags and prints the quote report.\n"
    "Every field option takes its text verbatim, as if typed into the window's field.\n"
    "\n";

// Ends with no line end, in the middle of the --compare-prices meaning; cliUsage appends the
// default warning percent right here and kLetterOptions then starts with " %", so the sentence
// reads "by more than N %". Text added at this block's end lands before the number.
constexpr std::string_view kRunOptions =
    "  --json            print JSON: one object; an array with --breaks; a line a row with "
    "--batch\n"
    "                    (a single quote names a larger order that costs less as cheaperOrder)\n"
    "  --strict          refuse a single quote or breaks with a finding (exit 1, nothing "
    "printed)\n"
    "  --breaks LIST     one quote per quantity of the comma-separated LIST, as a table with the\n"
    "                    order total (the unit price as shown, times the quantity)\n"
    "  --breaks-file F   the same, one quantity a line of F (\"-\" for standard input)\n"
    "  --batch FILE      one quote per row of a CSV file (\"-\" for standard input); see below\n"
    "  --as-typed        quote every batch row as the window would; findings become warnings\n"
    "  --encoding E      the batch file's encoding and the CSV output's: auto (default: UTF-8\n"
    "                    when the file's start is valid UTF-8, else GBK, said on stderr), utf8\n"
    "                    (utf-8) or gbk (cp936, gb2312), in any case; JSON is always UTF-8\n"
    "  --bom yes|no      start UTF-8 CSV output with a byte-order mark, as Excel wants\n"
    "                    (default: when the batch file has one)\n"
    "  --output FILE     write to FILE (\"-\": standard output), replacing a regular file only\n"
    "                    once everything is written, keeping its mode; a link is followed, a\n"
    "                    device or FIFO written to directly\n"
    "  --prices FILE     quote with the price book in FILE instead of the built-in one; a book\n"
    "                    that fails a check is refused (exit 2) before anything is written\n"
    "  --print-prices    write the price book in use (built in, or --prices) as JSON\n"
    "  --check-prices F  check the price book F: print its version and date, or what is wrong\n"
    "                    and where (exit 2)\n"
    "  --signature S     with --check-prices: first verify F's bytes against S, its minisign\n"
    "                    signature, and print the signer's key id and the trusted comment; a\n"
    "                    signature that does not verify is refused (exit 2) and says why\n"
    "  --public-key K    the key that --signature is checked against: a minisign public key\n"
    "                    file, or the key's base64 text\n"
    "  --compare-prices OLD NEW\n"
    "                    price sample orders (every style, 500 to 20000 bags, plain and\n"
    "                    laminated, without and with invoice), or the rows of --batch, with\n"
    "                    both books: the change of each style (lowest, median, highest, in\n"
    "                    yuan and per cent), the orders that change most, and warnings where\n"
    "                    a larger order now costs less or a price moves by more than ";

// After the comparison's share of a price.
constexpr std::string_view kLetterOptions =
    " %\n"
    "  --letter FILE     write the quote letter instead of the report: .html (prints on A4),\n"
    "                    .txt (plain text), or \"-\" (HTML on standard output); price breaks\n"
    "                    of --breaks, else the standard quantities around the order's\n"
    "  --language L      the letter's language: zh (default) or en\n"
    "  --currency CODE   the letter's prices also in this currency of the price book\n"
    "  --date D          the letter's date, YYYY-MM-DD (default: today)\n"
    "  --list-styles     print the seven style names, one a line\n"
    "  -h, --help        print this help\n"
    "  --version         print the version\n"
    "\n";

// Ends with a two-space indent and no line end: cliUsage continues this line with the form's
// setting names, then puts the captions on an indented line of their own.
constexpr std::string_view kFindings =
    "Findings: a number field that is not wholly a number (\"2000个\", \"1.2.3\", \"¥12\", empty;\n"
    "the window reads its start), a style not among the seven (the nearest is named), a unit\n"
    "price that is not a number. A single quote is the window's: findings are warnings on\n"
    "stderr. In a batch a row with a finding is an error and left out, unless --as-typed; a\n"
    "number grouped by commas in thousands (\"3,000\", \"1,234.5\") is read as the number it\n"
    "shows, which the window would not (it reads 3): a single quote warns about it.\n"
    "\n"
    "Batch files: CSV with a header row that names the columns (ASCII letters in any case,\n"
    "blanks around ignored) like the options or by the window's captions:\n"
    "  ";

// The last block; every batch, exit code and example line here ends with a line end, so the help
// ends with one too.
constexpr std::string_view kBatchTail =
    "Other columns are copied to the output as they are; a name one letter off a known one\n"
    "is refused. Missing columns take the options' values. Output: the input columns, line,\n"
    "unitPriceText, unitPrice, the cutting plan, after_quantity ... after_style, fabric,\n"
    "invoice, orderTotal. Non-finite values: unitPriceText, the plan and orderTotal as the\n"
    "window shows them (1.#INF, -1.#INF, -1.#IND); unitPrice and JSON figures as Infinity,\n"
    "-Infinity, NaN. orderTotal is empty unless the quantity is a whole number of pieces.\n"
    "\n"
    "Exit codes:\n"
    "  0  done (warnings may have been printed)\n"
    "  1  batch rows with errors were left out (each named on stderr with its line); --strict\n"
    "     refused a quote; or the output could not be written (the reason on stderr); or the\n"
    "     register could not be read or written\n"
    "  2  usage: unknown option or value, an unreadable batch or breaks file, a directory, a\n"
    "     batch header without a usable row or with a repeated or misspelt column; a price\n"
    "     book that fails a check, or its signature; a text the register refuses, an unknown\n"
    "     quote number, a file that is no register or a newer one\n"
    "\n"
    "Examples:\n"
    "  bagquote-cli --quantity 5000 --width 40 --fabric laminated --invoice\n"
    "  bagquote-cli --colors-fb 2 --breaks 1000,5000,10000\n"
    "  bagquote-cli --batch orders.csv --output quotes.csv --bom yes\n"
    "  bagquote-cli --style 面粉袋 --letter quote.html --language en\n"
    "  bagquote-cli --quantity 5000 --save --customer 华联超市 --contact 王经理\n"
    "  bagquote-cli register list --customer 华联 --status sent\n"
    "  bagquote-cli register requote --open --prices new-prices.json\n";

// "  --name VALUE      meaning", the option padded to the meanings' column and the meaning to
// `meaningWidth` where given; no line end.
std::string optionLine(std::string_view option, std::string_view value, std::string_view meaning,
                       std::size_t meaningWidth = 0) {
    // The line is built in bytes as "  --" + option, then " VALUE" only when a value is given, so
    // a flag such as --invoice shows no placeholder.
    std::string line = "  --";
    line += option;
    if (!value.empty()) line += ' ' + std::string(value);
    // Pads to the meanings' column, or adds a single space when the head is already that wide or
    // wider, so option and meaning never touch; e.g. "  --quantity T" is 14 bytes and gets 6
    // spaces to reach column 20.
    line.append(line.size() < kMeaningColumn ? kMeaningColumn - line.size() : 1, ' ');
    line += meaning;
    // Pads the meaning, measured with displayWidth rather than in bytes, up to meaningWidth so
    // text appended after it lines up; min keeps a meaning wider than meaningWidth from
    // underflowing the unsigned subtraction, and with the default of 0 nothing is added.
    line.append(meaningWidth - std::min(meaningWidth, displayWidth(meaning)), ' ');
    return line;
}

// The options of the form's fields and settings, each with the value a new form has.
std::string formOptions() {
    // meaningWidth is the widest of the style's meaning and every text field's meaning, so each
    // "(default ...)" after them starts in one column; the fabric and invoice lines are not padded
    // to it.
    const SettingRow& style = settingRow(Setting::style);
    std::size_t meaningWidth = displayWidth(style.helpMeaning);
    for (const TextFieldRow& row : kTextFieldRows) {
        meaningWidth = std::max(meaningWidth, displayWidth(row.helpMeaning));
    }
    std::string options;
    // Each field option shows the placeholder "T" and its initial text in quotes, so an empty
    // initial text still shows as "".
    const auto addWithDefault = [&](std::string_view option, std::string_view meaning,
                                    std::string_view initial) {
        options += optionLine(option, "T", meaning, meaningWidth);
        options += " (default \"" + std::string(initial) + "\")\n";
    };
    for (const TextFieldRow& row : kTextFieldRows) {
        addWithDefault(row.option, row.helpMeaning, row.initialText);
    }
    // The style follows the text fields and takes the same form, with kInitialStyle as its
    // default.
    addWithDefault(style.name, style.helpMeaning, kInitialStyle);
    // The fabric's meaning is the list of fabric names, with placeholder "F" and the default
    // unquoted; no meaningWidth is passed, so nothing pads after the names.
    options += optionLine(settingRow(Setting::fabric).name, "F", fabricNames());
    options += " (default " + std::string(kInitialFabric.name) + ")\n";
    const SettingRow& invoice = settingRow(Setting::invoice);
    // The invoice setting is a flag: no value placeholder and no default is printed.
    options += optionLine(invoice.name, "", invoice.helpMeaning) + "\n";
    return options;
}

}  // namespace

// Sections in order: usage, form options, run options with the warning percent, letter options,
// styles, register usage, findings and batch columns, then the batch tail with exit codes and
// examples.
std::string cliUsage() {
    std::string usage(kHead);
    usage += formOptions();
    usage += kRunOptions;
    // Must sit between kRunOptions and kLetterOptions: it completes the --compare-prices sentence
    // the first leaves open.
    usage += realToText(kDefaultWarningPercent);
    usage += kLetterOptions;
    usage += "Styles:";
    // One style a line, each indented two spaces, in kBagStylesInListOrder's order.
    for (const std::string_view style : kBagStylesInListOrder) {
        usage += "\n  ";
        usage += style;
    }
    usage += "\n\n";
    usage += registerUsage();
    usage += kFindings;
    // Fills the indent kFindings ends with; the captions follow on the next indented line.
    usage += formSettingNames();
    usage += "\n  ";
    usage += formSettingCaptions();
    usage += "\nInvoice cells: ";
    usage += invoiceNames();
    usage += ". Fabric cells: as --fabric.\n";
    usage += kBatchTail;
    return usage;
}

}  // namespace bagquote
