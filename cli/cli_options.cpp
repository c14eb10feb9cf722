#include "cli/cli_options.h"

#include <charconv>
#include <optional>
#include <string>

#include "cli/form_settings.h"

namespace bagquote {
namespace {

constexpr std::uint64_t kLargestBreak = 1'000'000'000;

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::optional<std::string> parseBreaks(std::string_view list, std::vector<std::uint64_t>& breaks) {
    breaks.clear();
    for (std::size_t start = 0;;) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view item = trimBlanks(list.substr(start, comma - start));
        std::uint64_t quantity = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), quantity);
        if (item.empty() || error != std::errc{} || end != item.data() + item.size() ||
            quantity == 0 || quantity > kLargestBreak) {
            return "invalid quantity in --breaks: \"" + std::string(item) +
                   "\" (use whole numbers from 1 to 1000000000, separated by commas)";
        }
        breaks.push_back(quantity);
        if (comma == list.size()) return std::nullopt;
        start = comma + 1;
    }
}

// Options of the command line itself, beside those that set the form.
std::optional<std::string> applyRunOption(std::string_view name, std::string_view value,
                                          CliRequest& request) {
    if (name == "breaks") return parseBreaks(value, request.breaks);
    if (name == "batch") {
        request.batchPath = std::string(value);
    } else if (name == "output") {
        request.outputPath = std::string(value);
    } else if (value == "utf8" || value == "utf-8") {
        request.encoding = Encoding::utf8;
    } else if (value == "gbk" || value == "cp936") {
        request.encoding = Encoding::gbk;
    } else {
        return "invalid value for --encoding: \"" + std::string(value) + "\" (use utf8 or gbk)";
    }
    return std::nullopt;
}

bool isRunOption(std::string_view name) {
    return name == "breaks" || name == "batch" || name == "output" || name == "encoding";
}

// Options without a value; returns false for a name that is none of them.
bool applyFlag(std::string_view name, CliRequest& request) {
    if (name == "invoice") {
        request.form.setChecked(Choice::invoice, true);
    } else if (name == "json") {
        request.json = true;
    } else if (name == "help") {
        request.help = true;
    } else if (name == "version") {
        request.version = true;
    } else {
        return false;
    }
    return true;
}

std::optional<std::string> checkCombination(const CliRequest& request, bool quantityGiven,
                                            bool encodingGiven) {
    if (!request.breaks.empty() && request.batchPath) {
        return "--breaks and --batch cannot be combined";
    }
    if (!request.breaks.empty() && quantityGiven) {
        return "--breaks sets the quantity; leave out --quantity";
    }
    if (encodingGiven && !request.batchPath) return "--encoding applies to --batch only";
    return std::nullopt;
}

}  // namespace

CliParse parseCliArguments(std::span<const std::string_view> arguments) {
    CliParse parse;
    CliRequest& request = parse.request;
    bool quantityGiven = false;
    bool encodingGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "-h") {
            request.help = true;
            continue;
        }
        if (!argument.starts_with("--")) {
            parse.error =
                (argument.starts_with("-") ? "unknown option: " : "unexpected argument: ") +
                std::string(argument);
            return parse;
        }
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(2, equals - std::min(equals, std::size_t{2}));
        const std::optional<std::string_view> inlineValue =
            equals == std::string_view::npos ? std::nullopt
                                             : std::optional(argument.substr(equals + 1));

        const std::optional<FormSetting> setting = findFormSetting(name);
        const bool takesValue =
            (setting && setting->kind != FormSetting::Kind::invoice) || isRunOption(name);
        if (!takesValue) {
            if (!applyFlag(name, request)) {
                parse.error = "unknown option: " + std::string(argument.substr(0, equals));
                return parse;
            }
            if (inlineValue) {
                parse.error = "option --" + std::string(name) + " takes no value";
                return parse;
            }
            continue;
        }
        std::string_view value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            parse.error = "option --" + std::string(name) + " needs a value";
            return parse;
        }
        quantityGiven = quantityGiven || name == "quantity";
        encodingGiven = encodingGiven || name == "encoding";
        const std::optional<std::string> error =
            setting ? applyFormSetting(*setting, value, request.form)
                    : applyRunOption(name, value, request);
        if (error) {
            parse.error = *error;
            return parse;
        }
    }
    if (auto error = checkCombination(request, quantityGiven, encodingGiven)) parse.error = *error;
    return parse;
}

}  // namespace bagquote
