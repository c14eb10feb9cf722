#include "cli/cli_manual.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <vector>

#include "engine/form/setting_table.h"
#include "engine/numbers/real_to_text.h"
#include "engine/numbers/utf8.h"
#include "register/detail_texts.h"
#include "register/quote_register.h"
#include "report/price_comparison.h"

namespace bagquote {
namespace {

constexpr std::string_view kFieldOptionsMark = ".\\\" {field options}\n";
constexpr std::string_view kBatchColumnsMark = ".\\\" {batch columns}\n";
constexpr std::string_view kWarningPercentMark = ".\\\" {warning percent}\n";
constexpr std::string_view kRegisterLimitsMark = ".\\\" {register limits}\n";

// How many names of the batch columns go on one line of the page.
constexpr std::size_t kNamesPerLine = 6;

// Text as roff reads it: a minus sign as such, and every character beyond ASCII by its code
// point, since groff reads its input as Latin-1.
std::string roffText(std::string_view text) {
    std::string roff;
    for (std::size_t at = 0; at < text.size();) {
        const DecodedCharacter character = decodeUtf8(text, at);
        if (character.codePoint == U'-') {
            roff += "\\-";
        } else if (character.codePoint < 0x80) {
            roff += static_cast<char>(character.codePoint);
        } else {
            std::array<char, 16> escape{};
            std::snprintf(escape.data(), escape.size(), "\\[u%04X]",
                          static_cast<unsigned>(character.codePoint));
            roff += escape.data();
        }
        at += character.length;
    }
    return roff;
}

// One tagged paragraph a field: the option, then what it sets and the start value.
std::string fieldOptions() {
    std::string roff;
    for (const TextFieldRow& row : kTextFieldRows) {
        roff += ".TP\n.BI \\-\\-" + roffText(row.option) + " \" T\"\n";
        roff += roffText(row.manualMeaning) + " (default " + roffText(row.initialText) + ").\n";
    }
    return roff;
}

// The options' names in bold, in brackets, a few a line; then, on terminals, the captions.
std::string batchColumns() {
    std::vector<std::string> names;
    std::vector<std::string> captions;
    for (const TextFieldRow& row : kTextFieldRows) {
        names.push_back(roffText(row.option));
        captions.push_back(roffText(columnCaption(row.field)));
    }
    for (const SettingRow& row : kSettingRows) {
        names.push_back(roffText(row.name));
        captions.push_back(roffText(row.caption));
    }
    std::string roff;
    for (std::size_t index = 0; index < names.size(); ++index) {
        const bool lineStart = index % kNamesPerLine == 0;
        const bool lineEnd = index + 1 == names.size() || (index + 1) % kNamesPerLine == 0;
        if (lineStart) roff += index == 0 ? ".RB ( " : ".BR ";
        roff += names[index];
        if (!lineEnd) roff += " \", \" ";
        if (lineEnd) roff += index + 1 == names.size() ? " )\n" : " ,\n";
    }
    roff += ".if n or by the window's captions (";
    for (std::size_t index = 0; index < captions.size(); ++index) {
        if (index > 0) roff += ", ";
        roff += captions[index];
    }
    roff += ").\n";
    return roff;
}

// The register's longest texts and how long it waits for another program, as it sets them.
std::string registerLimits() {
    std::string roff = "It keeps texts of at most";
    for (const DetailTextRow& row : kDetailTextRows) {
        roff += " " + std::to_string(row.maxCharacters) + " characters (";
        roff += row.name;
        roff += row.text == DetailText::reason ? ")" : "),";
    }
    roff += " and waits up to " + std::to_string(kDefaultBusyTimeout.count() / 1000) +
            " seconds for another program that holds it.\n";
    return roff;
}

bool replaceMark(std::string& page, std::string_view mark, const std::string& text,
                 std::string& error) {
    const std::size_t at = page.find(mark);
    if (at == std::string::npos) {
        error = "the manual page has no line " + std::string(mark.substr(0, mark.size() - 1));
        return false;
    }
    page.replace(at, mark.size(), text);
    return true;
}

}  // namespace

std::string filledManualPage(std::string_view page, std::string& error) {
    std::string filled(page);
    if (!replaceMark(filled, kFieldOptionsMark, fieldOptions(), error) ||
        !replaceMark(filled, kBatchColumnsMark, batchColumns(), error) ||
        !replaceMark(filled, kWarningPercentMark, realToText(kDefaultWarningPercent) + "\\ %\n",
                     error) ||
        !replaceMark(filled, kRegisterLimitsMark, registerLimits(), error)) {
        return {};
    }
    return filled;
}

}  // namespace bagquote
