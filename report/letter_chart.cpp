/*
 * Draws the letter's price breaks as a small step chart in SVG. Each break with a finite positive
 * unit price becomes a point, placed across by the logarithm of its quantity and down by its price
 * against 110% of the highest price. The axes, labels, stepped line and marks are appended in
 * order into one text. The image variant only refers to a source with the same size and title, and
 * both return empty text when no break can be plotted.
 */
#include "report/letter_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/numbers/text_to_real.h"
#include "report/letter_html_text.h"

namespace bagquote {
namespace {

// The whole drawing's size; the plot spans kLeft to kRight across and kTop to kBottom down, with y
// growing downwards.
constexpr double kWidth = 250;
constexpr double kHeight = 170;
constexpr double kLeft = 46;
constexpr double kRight = 236;
constexpr double kTop = 30;
constexpr double kBottom = 140;
// The labels' size, which the places above leave room for: the chart carries it wherever it
// is put.
constexpr double kFontSize = 9;

struct ChartPoint {
    double x;
    double y;
    const LetterBreak* priceBreak;
};

// A coordinate with one decimal, written the same way by every build.
std::string coordinate(double value) {
    // Rounds to whole tenths first, so that no locale or printf decides the digits: 136.75 gives
    // 1368, written "136.8".
    const long tenths = std::lround(value * 10);
    return std::to_string(tenths / 10) + "." + std::to_string(std::labs(tenths % 10));
}

std::vector<ChartPoint> chartPoints(const QuoteLetter& letter) {
    std::vector<const LetterBreak*> priced;
    double highest = 0;
    for (const LetterBreak& priceBreak : letter.breaks) {
        const double price = textToReal(priceBreak.unitPrice);
        // Prices that are zero, negative or not finite are left out, and so do not set the axis
        // ranges.
        if (!(std::isfinite(price) && price > 0)) continue;
        priced.push_back(&priceBreak);
        highest = std::max(highest, price);
    }
    if (priced.empty()) return {};
    // The first and last priced breaks fix the ends of the logarithmic quantity axis.
    const double first = std::log10(static_cast<double>(priced.front()->quantity));
    const double last = std::log10(static_cast<double>(priced.back()->quantity));
    std::vector<ChartPoint> points;
    for (const LetterBreak* priceBreak : priced) {
        const double at = std::log10(static_cast<double>(priceBreak->quantity));
        // For quantities 100, 1000 and 10000, the points land at x 46, 141 and 236; a lone point
        // sits in the middle, at 141.
        const double x = last > first ? kLeft + (at - first) / (last - first) * (kRight - kLeft)
                                      : (kLeft + kRight) / 2;
        // Dividing by 110% of the highest price leaves headroom, so the highest price sits at
        // 1/1.1 of the plot height, y 40.
        const double share = textToReal(priceBreak->unitPrice) / (highest * 1.1);
        points.push_back({x, kBottom - share * (kBottom - kTop), priceBreak});
    }
    return points;
}

std::string text(double x, double y, std::string_view anchor, std::string_view content) {
    return "<text x=\"" + coordinate(x) + "\" y=\"" + coordinate(y) + "\" text-anchor=\"" +
           std::string(anchor) + "\">" + escapedHtml(content) + "</text>\n";
}

std::string steppedLine(const std::vector<ChartPoint>& points) {
    std::string path = "M" + coordinate(points.front().x) + " " + coordinate(points.front().y);
    for (std::size_t index = 1; index < points.size(); ++index) {
        // A horizontal move and then a vertical one: each price holds until the next break's
        // quantity, then steps.
        path += " H" + coordinate(points[index].x) + " V" + coordinate(points[index].y);
    }
    return "<path d=\"" + path + "\" fill=\"none\" stroke=\"#246\" stroke-width=\"1.5\"/>\n";
}

// The entered break's quantity and price beside its mark: above and to the right, clear of the
// price axis's label and of the step down into the mark; below and to the left where the
// chart's right edge is too near, where the line before the mark lies above it.
std::string enteredLabel(const ChartPoint& point) {
    constexpr double kGap = 7;
    constexpr double kDigitWidth = 0.6 * kFontSize;  // the labels are ASCII
    const std::string label =
        std::to_string(point.priceBreak->quantity) + ": " + point.priceBreak->unitPrice;
    const double width = static_cast<double>(label.size()) * kDigitWidth;
    // A 12-character label is 64.8 wide; at x 200 it would reach 271.8, past 250, so it goes below
    // and to the left instead.
    if (point.x + kGap + width <= kWidth) {
        return text(point.x + kGap, point.y - kGap, "start", label);
    }
    // Below the mark, the baseline adds one font size so the text's top clears the mark.
    return text(point.x - kGap, point.y + kGap + kFontSize, "end", label);
}

std::string marks(const std::vector<ChartPoint>& points) {
    std::string svg;
    for (const ChartPoint& point : points) {
        const bool entered = point.priceBreak->entered;
        svg += "<circle cx=\"" + coordinate(point.x) + "\" cy=\"" + coordinate(point.y) +
               (entered ? "\" r=\"5\" fill=\"#c00\"/>\n" : "\" r=\"3\" fill=\"#246\"/>\n");
        if (entered) svg += enteredLabel(point);
    }
    return svg;
}

bool hasPoints(const QuoteLetter& letter) { return !chartPoints(letter).empty(); }

}  // namespace

std::string letterChartImage(const QuoteLetter& letter, std::string_view source) {
    // No image is referenced when the chart would be empty, matching the empty SVG.
    if (!hasPoints(letter)) return {};
    return "<img class=\"chart\" src=\"" + escapedHtml(source) + "\" width=\"" +
           std::to_string(std::lround(kWidth)) + "\" height=\"" +
           std::to_string(std::lround(kHeight)) + "\" alt=\"" +
           escapedHtml(letter.texts->chartTitle) + "\">\n";
}

std::string letterChartSvg(const QuoteLetter& letter) {
    const std::vector<ChartPoint> points = chartPoints(letter);
    if (points.empty()) return {};
    const LetterTexts& t = *letter.texts;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" width=\"" +
                      coordinate(kWidth) + "\" height=\"" + coordinate(kHeight) +
                      "\" viewBox=\"0 0 " + coordinate(kWidth) + " " + coordinate(kHeight) +
                      "\" font-size=\"" + coordinate(kFontSize) + "\" role=\"img\" aria-label=\"" +
                      escapedHtml(t.chartTitle) + "\">\n";
    svg += text(kWidth / 2, 14, "middle", t.chartTitle);
    svg += "<path d=\"M" + coordinate(kLeft) + " " + coordinate(kTop - 6) + " V" +
           coordinate(kBottom) + " H" + coordinate(kRight + 6) +
           "\" fill=\"none\" stroke=\"#000\" stroke-width=\"0.8\"/>\n";
    // The smallest y belongs to the highest price, which is the one the price axis labels.
    const auto highest =
        std::min_element(points.begin(), points.end(), [](auto& a, auto& b) { return a.y < b.y; });
    // The price axis is labelled only at that price and at 0, and the quantity axis only at the
    // first and last marks.
    svg += text(kLeft - 4, highest->y + 4, "end", highest->priceBreak->unitPrice);
    svg += text(kLeft - 4, kBottom + 4, "end", "0");
    svg += text(points.front().x, kBottom + 14, "middle",
                std::to_string(points.front().priceBreak->quantity));
    if (points.size() > 1) {
        // Ending at the mark's right, so that a long quantity stays within the chart.
        svg += text(points.back().x + 8, kBottom + 14, "end",
                    std::to_string(points.back().priceBreak->quantity));
    }
    svg += text((kLeft + kRight) / 2, kHeight - 4, "middle",
                std::string(t.quantityColumn) + " → " + std::string(t.perBag) + " ↑");
    svg += steppedLine(points);
    svg += marks(points);
    return svg + "</svg>\n";
}

}  // namespace bagquote
