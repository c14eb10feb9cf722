#include "cli/cli_usage.h"

#include <array>
#include <string_view>

#include "cli/form_settings.h"
#include "engine/form_defaults.h"

namespace bagquote {
namespace {

// The options that set a text field, with the default that a new form gives them.
struct FieldOptionHelp {
    std::string_view option;
    std::string_view meaning;
    TextField field;
};

constexpr std::array<FieldOptionHelp, 8> kFieldOptions{{
    {"--quantity T   ", "order quantity, pieces           ", TextField::quantity},
    {"--width T      ", "bag width, cm                    ", TextField::width},
    {"--height T     ", "bag height, cm                   ", TextField::height},
    {"--side T       ", "side gusset width, cm            ", TextField::side},
    {"--gsm T        ", "fabric weight, g/m²              ", TextField::gsm},
    {"--cloth-price T", "fabric price, yuan/kg            ", TextField::clothPrice},
    {"--colors-fb T  ", "print colours, front and back    ", TextField::printColorsFB},
    {"--colors-side T", "print colours, sides             ", TextField::printColorsSide},
}};

constexpr std::string_view kHead =
    "Usage: bagquote-cli [options]\n"
    "       bagquote-cli [options] --breaks Q1,Q2,...\n"
    "       bagquote-cli [options] --batch FILE [--encoding utf8|gbk]\n"
    "Quotes orders of non-woven fabric bags and prints the quote report.\n"
    "Every field option takes its text verbatim, as if typed into the window's field.\n"
    "\n";

constexpr std::string_view kTail =
    "  --invoice         add the 7 % invoice surcharge\n"
    "  --json            print JSON: one object; an array with --breaks; a line a row with "
    "--batch\n"
    "  --breaks LIST     one quote per quantity of the comma-separated LIST, as a table with the\n"
    "                    order total (the unit price as shown, times the quantity)\n"
    "  --batch FILE      one quote per row of a CSV file (\"-\" for standard input) whose header\n"
    "                    names the columns like the options above (quantity, cloth-price, ...,\n"
    "                    fabric, invoice as yes/no); missing columns take the options' values\n"
    "  --encoding E      the batch file's encoding and the output's: utf8 (default, with or\n"
    "                    without a byte-order mark) or gbk; JSON is always UTF-8\n"
    "  --output FILE     write to FILE, replacing it only once everything is written\n"
    "  -h, --help        print this help\n"
    "  --version         print the version\n"
    "\n"
    "Exit codes: 0 done; 1 some batch rows were bad and skipped (each named on stderr); 2 "
    "usage.\n"
    "\n"
    "Examples:\n"
    "  bagquote-cli --quantity 5000 --width 40 --fabric laminated --invoice\n"
    "  bagquote-cli --colors-fb 2 --breaks 1000,5000,10000\n"
    "  bagquote-cli --batch orders.csv --encoding gbk --output quotes.csv\n";

// Pads the text with blanks to a column width.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

}  // namespace

std::string cliUsage() {
    std::string usage(kHead);
    for (const FieldOptionHelp& help : kFieldOptions) {
        usage += "  ";
        usage += help.option;
        usage += "   ";
        usage += help.meaning;
        usage += " (default \"";
        usage += initialFieldText(help.field);
        usage += "\")\n";
    }
    usage += "  --style T         bag style, one of the seven names (default \"";
    usage += kInitialStyle;
    usage += "\")\n";
    usage += "  --fabric F        ";
    usage += padded(fabricNames(), 33);
    usage += " (default ";
    usage += kInitialFabric.name;
    usage += ")\n";
    usage += kTail;
    return usage;
}

}  // namespace bagquote
