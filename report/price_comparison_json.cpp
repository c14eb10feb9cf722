/*
 * Turns a PriceComparison into one JSON object and uses the sample orders to describe each order
 * it names. priceComparisonJson writes the two counts first, then three arrays of objects: the
 * styles, the largest changes and the warnings. addOrder, addChange and kindName fill the members
 * those arrays share. Indexes held by the comparison are used both in comparison.orders and in the
 * span of sample orders, so the span must hold the compared orders in the same order. Each nested
 * writer is closed before its parent writes its next member.
 */
#include "report/price_comparison_json.h"

#include "engine/form/form_defaults.h"
#include "engine/form/setting_table.h"
#include "report/json_writer.h"

namespace bagquote {
namespace {

// The order's form as it was entered: its texts by name, the style, the fabric and the invoice.
void addOrder(JsonObjectWriter& object, const SampleOrder& order) {
    // The form object is closed before "line" is added through object, so "line" sits beside
    // "form" and not inside it.
    JsonObjectWriter form = object.addObject("form");
    for (const TextField field : kAllTextFields) {
        form.add(textFieldName(field), order.form.text(field));
    }
    // Style, fabric and invoice are keyed by the setting table's own names. The fabric is written
    // by its name and the invoice as a JSON boolean.
    form.add(settingRow(Setting::style).name, order.form.styleText());
    form.add(settingRow(Setting::fabric).name, fabricOf(order.form).name);
    form.addBoolean(settingRow(Setting::invoice).name, order.form.isChecked(Choice::invoice));
    form.close();
    // A line of 0 means the order was not read from a file, so the member is left out rather than
    // written as 0. comparedOrderName follows the same rule.
    if (order.line != 0) object.add("line", static_cast<double>(order.line));
}

// One point of a style's spread as {"change": yuan, "changePercent": percent}. Each style calls it
// three times: lowest, median and highest.
void addChange(JsonObjectWriter& object, const char* name, double yuan, double percent) {
    JsonObjectWriter member = object.addObject(name);
    member.add("change", yuan);
    member.add("changePercent", percent);
    member.close();
}

// Each kind is spelled as its enumerator. The empty string after the switch is reached only for a
// value outside the enum.
const char* kindName(ComparisonWarning::Kind kind) {
    switch (kind) {
        case ComparisonWarning::Kind::largerOrderCheaper: return "largerOrderCheaper";
        case ComparisonWarning::Kind::largeChange: return "largeChange";
    }
    return "";
}

}  // namespace

std::string priceComparisonJson(const PriceComparison& comparison,
                                std::span<const SampleOrder> orders) {
    std::string out;
    JsonObjectWriter object(out);
    object.add("orders", static_cast<double>(comparison.orders.size()));
    object.add("changed", static_cast<double>(comparison.changed()));
    JsonArrayWriter styles = object.addArray("styles");
    for (const StyleChanges& style : comparison.styles) {
        JsonObjectWriter member = styles.addObject();
        member.add("style", style.style);
        member.add("orders", static_cast<double>(style.orders));
        addChange(member, "lowest", style.yuan.lowest, style.percent.lowest);
        addChange(member, "median", style.yuan.median, style.percent.median);
        addChange(member, "highest", style.yuan.highest, style.percent.highest);
        member.close();
    }
    styles.close();
    JsonArrayWriter largest = object.addArray("largest");
    // index picks the same order in comparison.orders and in orders, since comparison.orders holds
    // one entry per order in the orders' order.
    for (const std::size_t index : comparison.largest) {
        const OrderChange& change = comparison.orders[index];
        JsonObjectWriter member = largest.addObject();
        addOrder(member, orders[index]);
        member.add("oldUnitPrice", change.oldUnitPrice);
        member.add("newUnitPrice", change.newUnitPrice);
        member.add("change", change.change);
        member.add("changePercent", change.changePercent);
        member.close();
    }
    largest.close();
    JsonArrayWriter warnings = object.addArray("warnings");
    for (const ComparisonWarning& warning : comparison.warnings) {
        JsonObjectWriter member = warnings.addObject();
        // The order's form and line are written in full again, not as a reference into the largest
        // array.
        addOrder(member, orders[warning.order]);
        member.add("kind", kindName(warning.kind));
        member.add("warning", warning.text);
        member.close();
    }
    warnings.close();
    object.close();
    return out;
}

}  // namespace bagquote
