/*
 * Compares two price books over a set of sample orders. Each order is quoted on a copy under both
 * books, its change is measured in yuan and in per cent, and warnings are collected as each order
 * is compared. Once all orders are done, largestFirst ranks the changed orders and styleChangesOf
 * summarises the changes by style. A price whose text holds '#' is not a number and marks its
 * order as not comparable, which keeps it out of warnings, rankings and spreads.
 */
#include "report/price_comparison.h"

#include <algorithm>
#include <cmath>

#include "engine/form/bag_styles.h"
#include "engine/numbers/real_to_text.h"
#include "engine/numbers/text_to_real.h"
#include "engine/quote/quote_run.h"
#include "report/cheaper_order.h"
#include "report/price_breaks.h"

namespace bagquote {
namespace {

// Rounded half away from zero to two decimals: cents of yuan, hundredths of a per cent.
double toHundredths(double value) { return std::round(value * 100) / 100; }

// The unit price text a quote of a copy of the form gives.
std::string unitPriceTextOf(const QuoteForm& form, const PriceBook& book) {
    MemoryForm copy = MemoryForm::copyOf(form);
    return computeQuote(copy, book).unitPriceText;
}

bool isNumberText(const std::string& text) { return text.find('#') == std::string::npos; }

OrderChange changeOf(std::size_t index, const SampleOrder& order, const PriceBook& oldBook,
                     const PriceBook& newBook) {
    OrderChange change;
    change.order = index;
    change.oldUnitPriceText = unitPriceTextOf(order.form, oldBook);
    change.newUnitPriceText = unitPriceTextOf(order.form, newBook);
    change.comparable =
        isNumberText(change.oldUnitPriceText) && isNumberText(change.newUnitPriceText);
    if (!change.comparable) return change;
    change.oldUnitPrice = textToReal(change.oldUnitPriceText);
    change.newUnitPrice = textToReal(change.newUnitPriceText);
    // The yuan change is rounded first, and the share is taken of that rounded change: old 2.00
    // and new 2.10 give 0.10 and 5 %. A change that rounds to 0 leaves changePercent unset.
    change.change = toHundredths(change.newUnitPrice - change.oldUnitPrice);
    if (change.change != 0) {
        // A price that was nothing moves by an infinite share.
        change.changePercent = toHundredths(change.change / change.oldUnitPrice * 100);
    }
    return change;
}

// The lowest, median (of an even count, the mean of the middle two) and highest.
ChangeSpread spreadOf(std::vector<double> values) {
    ChangeSpread spread;
    if (values.empty()) return spread;
    // The vector is taken by value, so sorting leaves the caller's values in their order. For 1,
    // 4, 2, 3 the sorted middle pair is 2 and 3, giving a median of 2.5; for three values the
    // median is the second.
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    spread.lowest = values.front();
    spread.highest = values.back();
    spread.median = values.size() % 2 == 1
                        ? values[middle]
                        : toHundredths((values[middle - 1] + values[middle]) / 2);
    return spread;
}

std::vector<StyleChanges> styleChangesOf(std::span<const SampleOrder> orders,
                                         const std::vector<OrderChange>& changes) {
    // Styles come in list order first, then any other style the orders use, in order of first
    // appearance. A style with no comparable order is left out.
    std::vector<std::string> styles(kBagStylesInListOrder.begin(), kBagStylesInListOrder.end());
    for (const SampleOrder& order : orders) {
        if (std::find(styles.begin(), styles.end(), order.form.styleText()) == styles.end()) {
            styles.push_back(order.form.styleText());
        }
    }
    std::vector<StyleChanges> result;
    for (const std::string& style : styles) {
        std::vector<double> yuan;
        std::vector<double> percent;
        for (const OrderChange& change : changes) {
            // change.order indexes orders because comparePrices builds the changes in the same
            // order as the orders span.
            if (!change.comparable || orders[change.order].form.styleText() != style) continue;
            yuan.push_back(change.change);
            percent.push_back(change.changePercent);
        }
        if (yuan.empty()) continue;
        result.push_back({style, yuan.size(), spreadOf(yuan), spreadOf(std::move(percent))});
    }
    return result;
}

std::vector<std::size_t> largestFirst(const std::vector<OrderChange>& changes) {
    std::vector<std::size_t> changed;
    for (const OrderChange& change : changes) {
        if (change.comparable && change.change != 0) changed.push_back(change.order);
    }
    // The larger yuan change comes first, then the larger per cent share. The stable sort keeps
    // equal changes in order of their index.
    std::stable_sort(changed.begin(), changed.end(), [&](std::size_t a, std::size_t b) {
        const double yuanA = std::fabs(changes[a].change);
        const double yuanB = std::fabs(changes[b].change);
        if (yuanA != yuanB) return yuanA > yuanB;
        return std::fabs(changes[a].changePercent) > std::fabs(changes[b].changePercent);
    });
    return changed;
}

// Only positive values get a "+"; zero has none.
std::string signedText(double value) { return (value > 0 ? "+" : "") + realToFixedText(value, 2); }

void addWarnings(const SampleOrder& order, const OrderChange& change, const PriceBook& oldBook,
                 const PriceBook& newBook, double warningPercent,
                 std::vector<ComparisonWarning>& warnings) {
    if (!change.comparable) return;
    // This warns only when the new book offers a cheaper larger order and the old book did not, so
    // a cheaper order that already existed gives no warning.
    if (const std::optional<CheaperOrder> cheaper = findCheaperOrder(order.form, newBook);
        cheaper && !findCheaperOrder(order.form, oldBook)) {
        const std::string total = orderTotalText(
            change.newUnitPriceText, *wholeBagQuantity(order.form.text(TextField::quantity)));
        warnings.push_back({change.order, ComparisonWarning::Kind::largerOrderCheaper,
                            "an order of " + std::to_string(cheaper->quantity) +
                                " bags now costs less in all: " + cheaper->orderTotalText +
                                " yuan, against " + total + " yuan for this one"});
    }
    // The test is strictly greater: with a limit of 10, a move of exactly 10 % gives no warning,
    // while a move of -12.5 % does.
    if (std::fabs(change.changePercent) > warningPercent) {
        warnings.push_back({change.order, ComparisonWarning::Kind::largeChange,
                            "the price moves by " + signedText(change.changePercent) +
                                " %, more than " + realToText(warningPercent) + " %"});
    }
}

}  // namespace

PriceComparison comparePrices(std::span<const SampleOrder> orders, const PriceBook& oldBook,
                              const PriceBook& newBook, double warningPercent) {
    PriceComparison comparison;
    comparison.orders.reserve(orders.size());
    for (std::size_t index = 0; index < orders.size(); ++index) {
        comparison.orders.push_back(changeOf(index, orders[index], oldBook, newBook));
        // The call comes right after the push, so back() is this order's change; that reference
        // would not survive the next push.
        addWarnings(orders[index], comparison.orders.back(), oldBook, newBook, warningPercent,
                    comparison.warnings);
    }
    comparison.largest = largestFirst(comparison.orders);
    comparison.styles = styleChangesOf(orders, comparison.orders);
    return comparison;
}

}  // namespace bagquote
