/*
 * Formats a PriceComparison as plain text for a terminal. priceComparisonText writes a summary
 * line, then a per-style table, the largest changes up to largestShown, a line for each order that
 * could not be compared, and the warnings, each part only when it has something to show.
 * alignedTable lays out each table, and withTrailingColumn then adds a name column after it. The
 * name column takes no part in the alignment, so a long style or order name does not widen the
 * number columns. changeText and comparedOrderName are declared in the header for use elsewhere.
 */
#include "report/price_comparison_text.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/form/setting_table.h"
#include "engine/numbers/real_to_text.h"
#include "report/text_table.h"

namespace bagquote {
namespace {

// Only values above zero get a "+", so 0.1 gives "+0.10" and 0 gives "0.00".
std::string signedFixed(double value) { return (value > 0 ? "+" : "") + realToFixedText(value, 2); }

// A table's lines with one more text after each: the order each row is about, left-aligned.
std::string withTrailingColumn(const std::string& table, const std::vector<std::string>& trailing) {
    std::string out;
    std::size_t row = 0;
    for (std::size_t start = 0; start < table.size(); ++row) {
        const std::size_t end = table.find('\n', start);
        out.append(table, start, end - start);
        out += "  " + trailing[row] + "\n";
        start = end + 1;
    }
    return out;
}

std::string styleTable(const PriceComparison& comparison) {
    // The style name goes to the trailing column, whose heading is kStyleCaption.
    std::vector<std::vector<std::string>> rows{{"orders", "lowest", "median", "highest"}};
    std::vector<std::string> names{std::string(kStyleCaption)};
    for (const StyleChanges& style : comparison.styles) {
        rows.push_back({std::to_string(style.orders),
                        changeText(style.yuan.lowest, style.percent.lowest),
                        changeText(style.yuan.median, style.percent.median),
                        changeText(style.yuan.highest, style.percent.highest)});
        names.push_back(style.style);
    }
    return withTrailingColumn(alignedTable(rows, "  "), names);
}

std::string largestTable(const PriceComparison& comparison, std::span<const SampleOrder> orders,
                         std::size_t shown) {
    std::vector<std::vector<std::string>> rows{{"old", "new", "change"}};
    std::vector<std::string> names{"order"};
    // shown is at most comparison.changed(), so rank stays inside largest.
    for (std::size_t rank = 0; rank < shown; ++rank) {
        const OrderChange& change = comparison.orders[comparison.largest[rank]];
        rows.push_back({change.oldUnitPriceText, change.newUnitPriceText,
                        changeText(change.change, change.changePercent)});
        // change.order, not rank, picks the sample order to name.
        names.push_back(comparedOrderName(orders[change.order]));
    }
    return withTrailingColumn(alignedTable(rows, "  "), names);
}

}  // namespace

std::string changeText(double yuan, double percent) {
    return signedFixed(yuan) + " (" + signedFixed(percent) + " %)";
}

std::string comparedOrderName(const SampleOrder& order) {
    const std::string label = sampleOrderLabel(order);
    return order.line == 0 ? label : "line " + std::to_string(order.line) + ": " + label;
}

std::string priceComparisonText(const PriceComparison& comparison,
                                std::span<const SampleOrder> orders, std::size_t largestShown) {
    std::string text = std::to_string(comparison.orders.size()) + " orders compared, " +
                       std::to_string(comparison.changed()) + " with a new unit price.\n";
    if (!comparison.styles.empty()) {
        text += "\nChange by style, in yuan a bag and per cent:\n" + styleTable(comparison);
    }
    // A largestShown of 0 hides the section, and a value above changed() lists every changed
    // order.
    const std::size_t shown = std::min(largestShown, comparison.changed());
    if (shown > 0) {
        text += "\nThe largest changes";
        // For example, 10 shown of 37 changed adds " (10 of 37)". Nothing is added when every
        // changed order is listed.
        if (shown < comparison.changed()) {
            text +=
                " (" + std::to_string(shown) + " of " + std::to_string(comparison.changed()) + ")";
        }
        text += ", unit prices in yuan:\n" + largestTable(comparison, orders, shown);
    }
    // Orders whose prices did not read as numbers are in none of the figures above, so each is
    // listed here with both raw price texts.
    for (const OrderChange& change : comparison.orders) {
        if (change.comparable) continue;
        text += "\nNot compared, a price is not a number (" + change.oldUnitPriceText + ", " +
                change.newUnitPriceText + "): " + comparedOrderName(orders[change.order]) + "\n";
    }
    // Warnings keep the comparison's order, each after its order's name.
    if (!comparison.warnings.empty()) {
        text += "\nWarnings:\n";
        for (const ComparisonWarning& warning : comparison.warnings) {
            text += "  " + comparedOrderName(orders[warning.order]) + ": " + warning.text + "\n";
        }
    }
    return text;
}

}  // namespace bagquote
