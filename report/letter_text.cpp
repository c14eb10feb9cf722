/*
 * Writes the quote letter as plain text, with its sections in the same order as the HTML letter
 * and each caption joined directly to its value. Optional parts, such as the contact, total,
 * report, cheaper-order and rate lines and the cutting plan, vanish when their text is empty.
 * alignedTable lays out the price breaks as columns.
 */
#include "report/letter_text.h"

#include "report/text_table.h"

namespace bagquote {
namespace {

std::string rowLines(const LetterTexts& t, const std::vector<LetterRow>& rows) {
    std::string text;
    for (const LetterRow& row : rows) {
        text += "  " + row.caption + std::string(t.captionEnd) + row.value + "\n";
    }
    return text;
}

std::string breakLines(const QuoteLetter& letter) {
    // The first column holds the "*" that marks the entered quantity, so the header row starts
    // with an empty cell before the column names.
    std::vector<std::vector<std::string>> rows{{""}};
    rows.front().insert(rows.front().end(), letter.breakColumns.begin(), letter.breakColumns.end());
    for (const LetterBreak& row : letter.breaks) {
        rows.push_back(
            {row.entered ? "*" : "", std::to_string(row.quantity), row.unitPrice, row.total});
        // Two more cells are added only when a currency is set; breakColumns must then carry the
        // two matching names.
        if (!letter.currency.empty()) {
            rows.back().push_back(row.convertedUnitPrice);
            rows.back().push_back(row.convertedTotal);
        }
    }
    return alignedTable(rows);
}

std::string line(std::string_view text) { return text.empty() ? "" : std::string(text) + "\n"; }

// A blank line before each heading separates the sections.
std::string heading(std::string_view text) { return "\n" + std::string(text) + "\n"; }

}  // namespace

std::string quoteLetterText(const QuoteLetter& letter) {
    const LetterTexts& t = *letter.texts;
    std::string text = std::string(t.factoryName) + " " + std::string(t.letterTitle) + "\n";
    text += line(letter.contactLine);
    text += std::string(t.dateCaption) + letter.date + "\n";
    text += std::string(t.referenceCaption) + letter.reference + "\n";
    text += std::string(t.validUntilCaption) + letter.validUntil + "\n";
    text += std::string(t.priceBookCaption) + letter.priceBookVersion + "\n";
    text += heading(t.orderHeading) + rowLines(t, letter.order);
    text += heading(t.priceHeading);
    text += std::string(t.unitPriceCaption) + letter.unitPrice + "\n";
    if (!letter.orderTotal.empty())
        text += std::string(t.orderTotalCaption) + letter.orderTotal + "\n";
    if (!letter.reportText.empty()) text += "\n" + letter.reportText + "\n";
    if (!letter.cheaperOrderLine.empty()) text += "\n" + letter.cheaperOrderLine + "\n";
    text += heading(t.breaksHeading) + breakLines(letter);
    text += line(letter.rateLine);
    if (!letter.cuttingPlan.empty()) {
        text += heading(t.cuttingHeading) + rowLines(t, letter.cuttingPlan);
    }
    // The fine print always ends the letter, after a blank line.
    return text + "\n" + std::string(t.finePrint) + "\n";
}

}  // namespace bagquote
