#include "cli/cli_options.h"

#include <array>
#include <optional>
#include <string>

namespace bagquote {
namespace {

struct TextOption {
    std::string_view name;
    TextField field;
};

constexpr std::array<TextOption, 8> kTextOptions{{
    {"--quantity", TextField::quantity},
    {"--width", TextField::width},
    {"--height", TextField::height},
    {"--side", TextField::side},
    {"--gsm", TextField::gsm},
    {"--cloth-price", TextField::clothPrice},
    {"--colors-fb", TextField::printColorsFB},
    {"--colors-side", TextField::printColorsSide},
}};

struct FabricChoice {
    std::string_view name;
    bool plain;
    bool laminated;
};

constexpr std::array<FabricChoice, 3> kFabricChoices{{
    {"plain", true, false},
    {"laminated", false, true},
    {"none", false, false},
}};

// Applies an option that takes a value; false when the value is not one the option accepts.
bool applyValueOption(std::string_view name, std::string_view value, CliRequest& request,
                      std::string& error) {
    for (const TextOption& option : kTextOptions) {
        if (name == option.name) {
            request.form.setText(option.field, value);
            return true;
        }
    }
    if (name == "--style") {
        request.form.setStyleText(value);
        return true;
    }
    // The only other option with a value is --fabric.
    for (const FabricChoice& fabric : kFabricChoices) {
        if (value == fabric.name) {
            request.form.setChecked(Choice::plainFabric, fabric.plain);
            request.form.setChecked(Choice::laminated, fabric.laminated);
            return true;
        }
    }
    error =
        "invalid value for --fabric: \"" + std::string(value) + "\" (use plain, laminated or none)";
    return false;
}

bool takesValue(std::string_view name) {
    for (const TextOption& option : kTextOptions) {
        if (name == option.name) return true;
    }
    return name == "--style" || name == "--fabric";
}

// Options without a value; returns false for a name that is none of them.
bool applyFlag(std::string_view name, CliRequest& request) {
    if (name == "--invoice") {
        request.form.setChecked(Choice::invoice, true);
    } else if (name == "--json") {
        request.json = true;
    } else if (name == "--help" || name == "-h") {
        request.help = true;
    } else {
        return false;
    }
    return true;
}

}  // namespace

CliParse parseCliArguments(std::span<const std::string_view> arguments) {
    CliParse parse;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const std::size_t equals =
            argument.starts_with("--") ? argument.find('=') : std::string_view::npos;
        const std::string_view name = argument.substr(0, equals);
        std::optional<std::string_view> inlineValue;
        if (equals != std::string_view::npos) inlineValue = argument.substr(equals + 1);

        if (takesValue(name)) {
            std::string_view value;
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            } else {
                parse.error = "option " + std::string(name) + " needs a value";
                return parse;
            }
            if (!applyValueOption(name, value, parse.request, parse.error)) return parse;
        } else if (applyFlag(name, parse.request)) {
            if (inlineValue) {
                parse.error = "option " + std::string(name) + " takes no value";
                return parse;
            }
        } else {
            parse.error =
                (argument.starts_with("-") ? "unknown option: " : "unexpected argument: ") +
                std::string(argument);
            return parse;
        }
    }
    return parse;
}

std::string_view cliUsage() {
    return R"(Usage: bagquote-cli [options]
Quotes one order of non-woven fabric bags and prints the quote report.
Every field option takes its text verbatim, as if typed into the window's field.

  --quantity T      order quantity, pieces            (default "2000")
  --width T         bag width, cm                     (default "30")
  --height T        bag height, cm                    (default "40")
  --side T          side gusset width, cm             (default "8")
  --gsm T           fabric weight, g/m²               (default "80")
  --cloth-price T   fabric price, yuan/kg             (default "12")
  --colors-fb T     print colours, front and back     (default "1")
  --colors-side T   print colours, sides              (default "0")
  --style T         bag style, one of the seven names (default "普通带手提带侧面")
  --fabric F        plain, laminated or none          (default plain)
  --invoice         add the 7 % invoice surcharge
  --json            print the quote as one JSON object
  -h, --help        print this help

Example: bagquote-cli --quantity 5000 --width 40 --fabric laminated --invoice
)";
}

}  // namespace bagquote
