/*
 * Turns the command-line arguments into a CliRequest. parseCliArguments reads each argument as -h,
 * --name, --name=value, or --name followed by its value. A name takes a value when it is a form
 * setting other than invoice or a run option; otherwise it is a flag. Values go to
 * applyFormSetting or applyRunOption, and GivenOptions records which options appeared. Once every
 * argument is read, checkCombination rejects options that cannot go together, and the first
 * problem found ends the parse through its error.
 */
#include "cli/cli_options.h"

#include <array>
#include <optional>
#include <string>

#include "cli/break_list.h"
#include "orders/form_settings.h"

namespace bagquote {
namespace {

// --letter's file: its name says how it is written.
std::optional<std::string> applyLetterPath(std::string_view value, CliRequest& request) {
    // The suffix test is case-sensitive, so report.HTML is refused; "-" is taken as it is.
    if (value != "-" && !value.ends_with(".html") && !value.ends_with(".txt")) {
        return "invalid file for --letter: \"" + std::string(value) +
               "\" (use a name ending in .html or .txt, or \"-\")";
    }
    request.letterPath = std::string(value);
    return std::nullopt;
}

// The options that shape a quote letter.
std::optional<std::string> applyLetterOption(std::string_view name, std::string_view value,
                                             CliRequest& request) {
    if (name == "letter") return applyLetterPath(value, request);
    // Currency and date are stored as typed, without any check here.
    if (name == "currency") {
        request.currency = std::string(value);
    } else if (name == "date") {
        request.letterDate = std::string(value);
    } else if (const std::optional<LetterLanguage> language = letterLanguageCoded(value)) {
        request.language = *language;
    } else {
        return "invalid value for --language: \"" + std::string(value) + "\" (use zh or en)";
    }
    return std::nullopt;
}

// Must name exactly the options that applyLetterOption handles.
bool isLetterOption(std::string_view name) {
    return name == "letter" || name == "language" || name == "currency" || name == "date";
}

// --customer, --contact and --note: what --save keeps beside the quote, by the register's names.
struct DetailOption {
    DetailText text;
    // A member pointer, so one assignment stores any detail into request.details.
    std::string CustomerDetails::*member;
};

constexpr std::array<DetailOption, 3> kDetailOptions{{
    {DetailText::customer, &CustomerDetails::customer},
    {DetailText::contact, &CustomerDetails::contact},
    {DetailText::note, &CustomerDetails::note},
}};

// Matches each detail text's register name; returns null when none matches, which is how
// isRunOption and the given flags tell detail options apart.
const DetailOption* detailOptionNamed(std::string_view name) {
    for (const DetailOption& option : kDetailOptions) {
        if (detailTextRow(option.text).name == name) return &option;
    }
    return nullptr;
}

// Options of the command line itself, beside those that set the form.
std::optional<std::string> applyRunOption(std::string_view name, std::string_view value,
                                          CliRequest& request) {
    // parseBreakList clears the list first, so a repeated --breaks keeps only its last list.
    if (name == "breaks") return parseBreakList(value, request.breaks);
    if (isLetterOption(name)) return applyLetterOption(name, value, request);
    if (const DetailOption* detail = detailOptionNamed(name)) {
        request.details.*detail->member = std::string(value);
        return std::nullopt;
    }
    if (name == "breaks-file") {
        request.breaksPath = std::string(value);
    } else if (name == "batch") {
        request.batchPath = std::string(value);
    } else if (name == "output") {
        request.outputPath = std::string(value);
    } else if (name == "prices") {
        request.pricesPath = std::string(value);
    } else if (name == "check-prices") {
        request.checkPricesPath = std::string(value);
    } else if (name == "signature") {
        request.signaturePath = std::string(value);
    } else if (name == "public-key") {
        request.publicKey = std::string(value);
    } else if (name == "compare-prices") {
        // The new book follows; parseCliArguments takes it.
        request.comparedBooks = ComparedBooks{std::string(value), {}};
    } else if (name == "register") {
        request.registerName = std::string(value);
    } else if (name == "bom") {
        // Only yes and no are accepted; the choice is an optional, so a missing --bom leaves the
        // batch to follow the input's own mark.
        if (value != "yes" && value != "no") {
            return "invalid value for --bom: \"" + std::string(value) + "\" (use yes or no)";
        }
        request.byteOrderMark = value == "yes";
    } else if (const auto choice = encodingChoiceNamed(value)) {
        request.encoding = *choice;
    } else {
        return "invalid value for --encoding: \"" + std::string(value) +
               "\" (use auto, utf8 or gbk)";
    }
    return std::nullopt;
}

// A name missing from this list would be read as a flag and reported unknown, so the list must
// cover every name applyRunOption takes.
bool isRunOption(std::string_view name) {
    return name == "breaks" || name == "breaks-file" || name == "batch" || name == "output" ||
           name == "encoding" || name == "bom" || name == "prices" || name == "check-prices" ||
           name == "signature" || name == "public-key" || name == "compare-prices" ||
           name == "register" || isLetterOption(name) || detailOptionNamed(name) != nullptr;
}

// Options without a value that switch something of the run on.
struct FlagOption {
    std::string_view name;
    bool CliRequest::*setting;
};

constexpr std::array<FlagOption, 8> kFlagOptions{{
    {"json", &CliRequest::json},
    {"help", &CliRequest::help},
    {"version", &CliRequest::version},
    {"list-styles", &CliRequest::listStyles},
    {"as-typed", &CliRequest::asTyped},
    {"strict", &CliRequest::strict},
    {"print-prices", &CliRequest::printPrices},
    {"save", &CliRequest::save},
}};

// Options without a value; returns false for a name that is none of them.
bool applyFlag(std::string_view name, CliRequest& request) {
    // Invoice is a form setting that takes no value: naming it checks the box.
    if (name == settingRow(Setting::invoice).name) {
        request.form.setChecked(Choice::invoice, true);
        return true;
    }
    for (const FlagOption& flag : kFlagOptions) {
        if (flag.name == name) {
            // Repeating a flag changes nothing: its member is set to true again.
            request.*flag.setting = true;
            return true;
        }
    }
    return false;
}

// Which options were given, for the combinations that make no sense.
struct GivenOptions {
    bool quantity = false;
    bool encoding = false;
    bool bom = false;
    bool breaks = false;
    bool letterShape = false;  // --language, --currency or --date
    bool formSetting = false;  // an option that sets the form
    bool details = false;      // --customer, --contact or --note
};

// A comparison prints its own report: of the rest of a run only a batch file of orders goes with
// it, its encoding, the form its rows start from, JSON and the output file.
std::optional<std::string> checkComparisonCombination(const CliRequest& request,
                                                      const GivenOptions& given) {
    // The order of these checks decides which message is shown when several conflicts are present.
    if (request.pricesPath) return "--compare-prices reads its own books; leave out --prices";
    if (request.checkPricesPath) return "--compare-prices and --check-prices cannot be combined";
    if (request.printPrices) return "--compare-prices and --print-prices cannot be combined";
    if (given.breaks || request.breaksPath)
        return "--compare-prices and --breaks cannot be combined";
    if (request.letterPath) return "--compare-prices and --letter cannot be combined";
    if (request.save || given.details || request.registerName) {
        return "--compare-prices saves nothing; leave out --save and the register's options";
    }
    if (request.asTyped || request.strict) {
        return "--compare-prices leaves out every order with a finding; leave out --as-typed and "
               "--strict";
    }
    if (given.bom) return "--bom applies to a batch's CSV output only";
    if (given.formSetting && !request.batchPath) {
        return "the form's options set the rows of --batch; the standard sample orders take none";
    }
    return std::nullopt;
}

// --save keeps one quote, printed or written as a letter, with what is said of its customer.
std::optional<std::string> checkSaveCombination(const CliRequest& request,
                                                const GivenOptions& given) {
    // Without --save, the detail options and --register are refused; with it, the checks below
    // apply.
    if (!request.save) {
        if (given.details) return "--customer, --contact and --note apply to --save only";
        if (request.registerName) {
            return "--register applies to --save and to the register commands only";
        }
        return std::nullopt;
    }
    if (request.batchPath) return "--save saves one quote; leave out --batch";
    // Breaks go with --save only when a letter is written.
    if (given.breaks || request.breaksPath) {
        if (!request.letterPath) return "--save saves one quote; leave out --breaks";
    }
    if (request.printPrices) return "--save and --print-prices cannot be combined";
    if (request.checkPricesPath) return "--save and --check-prices cannot be combined";
    if (request.letterPath && *request.letterPath == "-") {
        return "--save prints the quote's number: give --letter a file, not \"-\"";
    }
    return std::nullopt;
}

// A letter is written alone: nothing else of a run goes with it.
std::optional<std::string> checkLetterCombination(const CliRequest& request,
                                                  const GivenOptions& given) {
    // Without --letter, only the options that shape a letter are refused.
    if (!request.letterPath) {
        if (given.letterShape) return "--language, --currency and --date apply to --letter only";
        return std::nullopt;
    }
    if (request.batchPath) return "--letter and --batch cannot be combined";
    if (request.json) return "--letter and --json cannot be combined";
    if (request.outputPath) return "--letter names its own file; leave out --output";
    if (request.printPrices) return "--letter and --print-prices cannot be combined";
    return std::nullopt;
}

// A comparison has its own rules and skips every check below.
std::optional<std::string> checkCombination(const CliRequest& request, const GivenOptions& given) {
    if (request.comparedBooks) return checkComparisonCombination(request, given);
    // Breaks count as given whether they come from --breaks or from --breaks-file.
    const bool breaks = given.breaks || request.breaksPath;
    if (given.breaks && request.breaksPath) return "--breaks and --breaks-file cannot be combined";
    if (breaks && request.batchPath) return "--breaks and --batch cannot be combined";
    if (breaks && given.quantity) return "--breaks sets the quantity; leave out --quantity";
    if (given.encoding && !request.batchPath) return "--encoding applies to --batch only";
    if (given.bom && !request.batchPath) return "--bom applies to --batch only";
    if (request.asTyped && request.strict) return "--as-typed and --strict cannot be combined";
    if (request.checkPricesPath && request.pricesPath) {
        return "--check-prices reads its own book; leave out --prices";
    }
    if ((request.signaturePath || request.publicKey) && !request.checkPricesPath) {
        return "--signature and --public-key apply to --check-prices only";
    }
    // The two must come as both or neither; either one given alone is refused.
    if (request.signaturePath.has_value() != request.publicKey.has_value()) {
        return "--signature and --public-key go together: a signature is checked against a key";
    }
    // Save conflicts are reported before letter conflicts.
    if (auto error = checkSaveCombination(request, given)) return error;
    return checkLetterCombination(request, given);
}

}  // namespace

CliParse parseCliArguments(std::span<const std::string_view> arguments) {
    CliParse parse;
    CliRequest& request = parse.request;
    GivenOptions given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // -h is the only short option; any other single-dash argument is unknown.
        if (argument == "-h") {
            request.help = true;
            continue;
        }
        // For example, -x gives "unknown option: -x", while orders.csv gives "unexpected argument:
        // orders.csv".
        if (!argument.starts_with("--")) {
            parse.error =
                (argument.starts_with("-") ? "unknown option: " : "unexpected argument: ") +
                std::string(argument);
            return parse;
        }
        const std::size_t equals = argument.find('=');
        // With no '=', the count is npos minus 2, which takes the rest of the argument. For
        // --quantity=500, equals is 10, so the name is the 8 characters of quantity. --=x gives an
        // empty name.
        const std::string_view name = argument.substr(2, equals - std::min(equals, std::size_t{2}));
        const std::optional<std::string_view> inlineValue =
            equals == std::string_view::npos ? std::nullopt
                                             : std::optional(argument.substr(equals + 1));

        const std::optional<FormSetting> setting = findFormSetting(name);
        const bool takesValue = (setting && !setting->is(Setting::invoice)) || isRunOption(name);
        if (!takesValue) {
            if (!applyFlag(name, request)) {
                // The message shows the argument only up to any '='.
                parse.error = "unknown option: " + std::string(argument.substr(0, equals));
                return parse;
            }
            // A flag written with =value is an error, even though applyFlag has already set it.
            if (inlineValue) {
                parse.error = "option --" + std::string(name) + " takes no value";
                return parse;
            }
            // Invoice is the one flag that counts as a form setting.
            given.formSetting = given.formSetting || setting.has_value();
            continue;
        }
        std::string_view value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < arguments.size()) {
            // The next argument is taken as the value whatever it looks like: --customer --json
            // sets the customer to --json.
            value = arguments[++i];
        } else {
            parse.error = "option --" + std::string(name) + " needs a value";
            return parse;
        }
        // These marks feed checkCombination, which needs to know what was typed as well as what
        // ended up in the request.
        given.quantity = given.quantity || name == "quantity";
        given.encoding = given.encoding || name == "encoding";
        given.bom = given.bom || name == "bom";
        given.breaks = given.breaks || name == "breaks";
        given.letterShape = given.letterShape || (isLetterOption(name) && name != "letter");
        given.formSetting = given.formSetting || setting.has_value();
        given.details = given.details || detailOptionNamed(name) != nullptr;
        const std::optional<std::string> error =
            setting ? applyFormSetting(*setting, value, request.form)
                    : applyRunOption(name, value, request);
        if (error) {
            parse.error = *error;
            return parse;
        }
        // --compare-prices takes one more argument as the new book, both as --compare-prices old
        // new and as --compare-prices=old new.
        if (name == "compare-prices") {
            if (i + 1 >= arguments.size()) {
                parse.error = "option --compare-prices needs two books: OLD NEW";
                return parse;
            }
            request.comparedBooks->newPath = std::string(arguments[++i]);
        }
    }
    // Combinations are checked only after every argument is read, so which options conflict does
    // not depend on the order they were given in.
    if (auto error = checkCombination(request, given)) parse.error = *error;
    return parse;
}

}  // namespace bagquote
