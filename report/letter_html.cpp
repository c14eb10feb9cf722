/*
 * Builds the quote letter as one HTML document by joining strings: head writes the doctype, the
 * title and a style sheet whose @page rule comes from the page margin constants, and letterHtml
 * then appends the body's sections in a fixed order. Every text taken from the letter or its
 * LetterTexts passes through escapedHtml. Only the chart goes in as markup, unescaped; the two
 * public overloads make it either as inline SVG or as an image element. The style sheet's class
 * names tie it to the markup built here, so renaming a class on one side drops its styling.
 */
#include "report/letter_html.h"

#include "report/letter_chart.h"
#include "report/letter_html_text.h"

namespace bagquote {
namespace {

// The body's max-width of 174mm is the A4 width of 210mm less the two 18mm side margins, so the
// screen view matches the printed column. The break rules keep a heading with what follows it.
// They also stop a table, the report or the prices block from splitting across a page.
constexpr std::string_view kStyleSheet =
    R"css(body { font: 10pt/1.3 "Noto Sans CJK SC", "Source Han Sans SC", "WenQuanYi Zen Hei",
       "Microsoft YaHei", sans-serif; color: #000; background: #fff; margin: 0 auto;
       max-width: 174mm; }
h1 { font-size: 17pt; margin: 0 0 2pt; }
h2 { font-size: 12.5pt; margin: 9pt 0 3pt; border-bottom: 0.5pt solid #888; }
p { margin: 3pt 0; }
.contacts, .fine-print, .rate { font-size: 9pt; }
table { border-collapse: collapse; }
.rows th { text-align: left; font-weight: normal; padding: 0 16pt 0 0; vertical-align: top; }
.rows td { padding: 0; }
.breaks th, .breaks td { padding: 1pt 5pt; border-bottom: 0.5pt solid #999; text-align: right; }
.breaks th { font-weight: bold; }
.breaks .entered td { font-weight: bold; background: #eee; }
.prices { display: flex; flex-wrap: wrap; gap: 10pt 18pt; align-items: flex-start; }
.chart { flex: none; }
pre { font: 10pt/1.3 "Noto Sans Mono CJK SC", "WenQuanYi Zen Hei Mono", monospace; margin: 4pt 0;
      white-space: pre-wrap; }
.cheaper { font-weight: bold; }
.fine-print { margin-top: 12pt; }
h2, table, pre, .prices { break-inside: avoid; }
h2 { break-after: avoid; }
)css";

// Each row becomes a header cell for its caption and a data cell for its value. An empty list
// still yields an empty table.
std::string rowsTable(const std::vector<LetterRow>& rows) {
    std::string html = "<table class=\"rows\"><tbody>\n";
    for (const LetterRow& row : rows) {
        html += "<tr><th scope=\"row\">" + escapedHtml(row.caption) + "</th><td>" +
                escapedHtml(row.value) + "</td></tr>\n";
    }
    return html + "</tbody></table>\n";
}

std::string breaksTable(const QuoteLetter& letter) {
    std::string html = "<table class=\"breaks\"><thead><tr>";
    for (const std::string& column : letter.breakColumns) {
        html += "<th scope=\"col\">" + escapedHtml(column) + "</th>";
    }
    html += "</tr></thead><tbody>\n";
    for (const LetterBreak& row : letter.breaks) {
        html += row.entered ? "<tr class=\"entered\">" : "<tr>";
        // These three cells are in every row. The header row takes its names from breakColumns, so
        // those names line up only when there are five of them with a currency set and three
        // without one.
        for (const std::string& cell : {std::to_string(row.quantity), row.unitPrice, row.total}) {
            html += "<td>" + escapedHtml(cell) + "</td>";
        }
        // The converted price and total appear only when a currency is set, the same test the
        // plain-text letter uses.
        if (!letter.currency.empty()) {
            html += "<td>" + escapedHtml(row.convertedUnitPrice) + "</td><td>" +
                    escapedHtml(row.convertedTotal) + "</td>";
        }
        html += "</tr>\n";
    }
    return html + "</tbody></table>\n";
}

std::string paragraph(std::string_view className, std::string_view text) {
    // Empty text gives no element at all, which is how optional lines such as the contact or rate
    // line drop out.
    if (text.empty()) return {};
    const std::string attribute =
        className.empty() ? "" : " class=\"" + std::string(className) + "\"";
    return "<p" + attribute + ">" + escapedHtml(text) + "</p>\n";
}

std::string heading(std::string_view level, std::string_view text) {
    return "<" + std::string(level) + ">" + escapedHtml(text) + "</" + std::string(level) + ">\n";
}

std::string head(const QuoteLetter& letter) {
    const LetterTexts& t = *letter.texts;
    std::string html = "<!DOCTYPE html>\n<html lang=\"" + std::string(t.languageTag) +
                       "\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
    html += escapedHtml(std::string(t.factoryName) + " " + std::string(t.letterTitle) + " " +
                        letter.reference);
    const std::string page =
        "@page { size: A4; margin: " + std::to_string(kLetterPageMarginTopBottomMm) + "mm " +
        std::to_string(kLetterPageMarginLeftRightMm) + "mm; }\n";
    return html + "</title>\n<style>\n" + page + std::string(kStyleSheet) + "</style>\n</head>\n";
}

std::string facts(const QuoteLetter& letter) {
    const LetterTexts& t = *letter.texts;
    return rowsTable({{std::string(t.dateCaption), letter.date},
                      {std::string(t.referenceCaption), letter.reference},
                      {std::string(t.validUntilCaption), letter.validUntil},
                      {std::string(t.priceBookCaption), letter.priceBookVersion}});
}

// The letter around its chart, drawn as the caller gives it.
std::string letterHtml(const QuoteLetter& letter, const std::string& chart) {
    const LetterTexts& t = *letter.texts;
    std::string html = head(letter) + "<body>\n";
    html += heading("h1", std::string(t.factoryName) + " " + std::string(t.letterTitle));
    html += paragraph("contacts", letter.contactLine);
    html += facts(letter);
    html += heading("h2", t.orderHeading) + rowsTable(letter.order);
    html += heading("h2", t.priceHeading);
    html += paragraph("", std::string(t.unitPriceCaption) + letter.unitPrice);
    if (!letter.orderTotal.empty()) {
        html += paragraph("", std::string(t.orderTotalCaption) + letter.orderTotal);
    }
    // The pre element keeps the report text's own line breaks, and the style sheet's pre-wrap rule
    // wraps its long lines.
    if (!letter.reportText.empty()) html += "<pre>" + escapedHtml(letter.reportText) + "</pre>\n";
    html += paragraph("cheaper", letter.cheaperOrderLine);
    html += heading("h2", t.breaksHeading);
    // The chart follows the table inside the flex container, which sets it beside the table when
    // the width allows and below it otherwise. An empty chart leaves the table on its own.
    html += "<div class=\"prices\">\n" + breaksTable(letter) + chart + "</div>\n";
    html += paragraph("rate", letter.rateLine);
    if (!letter.cuttingPlan.empty()) {
        html += heading("h2", t.cuttingHeading) + rowsTable(letter.cuttingPlan);
    }
    html += paragraph("fine-print", t.finePrint);
    return html + "</body>\n</html>\n";
}

}  // namespace

std::string quoteLetterHtml(const QuoteLetter& letter) {
    return letterHtml(letter, letterChartSvg(letter));
}

std::string quoteLetterHtml(const QuoteLetter& letter, std::string_view chartSource) {
    return letterHtml(letter, letterChartImage(letter, chartSource));
}

}  // namespace bagquote
