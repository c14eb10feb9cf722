#include "report/quote_csv.h"

#include <array>

#include "engine/form/setting_table.h"
#include "engine/numbers/real_to_text.h"
#include "report/json_writer.h"

namespace bagquote {
namespace {

// The cutting plan as the report writes it, in the report's order; each column is named as the
// figure table names its figure.
constexpr std::array kCutColumns{
    &QuoteFigures::mainCutLength, &QuoteFigures::sideCutWidth, &QuoteFigures::sideCutLength,
    &QuoteFigures::sideCutCount,  &QuoteFigures::handleRolls,  &QuoteFigures::bindingRolls,
};

constexpr std::string_view figureName(double QuoteFigures::*figure) {
    for (const FigureEntry& entry : kFigureTable) {
        if (entry.member == figure) return entry.name;
    }
    return {};
}

// Field texts after the run are named like the JSON output's fields, after "after_".
constexpr std::string_view kAfterPrefix = "after_";

// Whether a field needs quotes; a plain loop, several times faster than find_first_of here.
bool needsQuotes(std::string_view text) {
    for (const char c : text) {
        if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
    }
    return false;
}

}  // namespace

void appendCsvField(std::string& out, std::string_view text) {
    if (!needsQuotes(text)) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void appendQuoteCsvHeader(std::string& out) {
    out += "unitPriceText,unitPrice";
    for (double QuoteFigures::*const figure : kCutColumns) {
        out += ',';
        out += figureName(figure);
    }
    for (const TextField field : kAllTextFields) {
        out += ',';
        out += kAfterPrefix;
        out += textFieldName(field);
    }
    out += ',';
    out += kAfterPrefix;
    out += settingRow(Setting::style).name;
}

void appendQuoteCsvColumns(std::string& out, const QuoteFigures& figures, const QuotedForm& form) {
    appendCsvField(out, figures.unitPriceText);
    out += ',';
    out += roundTripText(figures.unitPrice);
    for (double QuoteFigures::*const figure : kCutColumns) {
        out += ',';
        out += realToText(figures.*figure);
    }
    for (const TextField field : kAllTextFields) {
        out += ',';
        appendCsvField(out, form.text(field));
    }
    out += ',';
    appendCsvField(out, form.style);
}

}  // namespace bagquote
