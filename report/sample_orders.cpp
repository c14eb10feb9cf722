#include "report/sample_orders.h"

#include <array>
#include <string_view>

#include "engine/form/bag_styles.h"
#include "engine/form/form_defaults.h"
#include "engine/form/setting_table.h"

namespace bagquote {
namespace {

// A bag's size in cm and its print colours, front and back and on the sides.
struct SampleBag {
    std::string_view width;
    std::string_view height;
    std::string_view side;
    std::string_view printColorsFB;
    std::string_view printColorsSide;
};

// Narrow, middle and wide by the width charge's steps, with more colours as they grow, so that
// every rate a colour reaches some sample.
constexpr std::array kSampleBags{
    SampleBag{"30", "40", "8", "1", "0"},
    SampleBag{"45", "50", "10", "2", "1"},
    SampleBag{"60", "70", "12", "4", "2"},
};

// A small order that shares the small-run totals, the print tiers and a large run.
constexpr std::array<std::string_view, 6> kSampleQuantities{"500",  "1000",  "3000",
                                                            "5000", "10000", "20000"};

constexpr std::array kSampleFabrics{kPlainFabric, kLaminatedFabric};

}  // namespace

std::vector<SampleOrder> standardSampleOrders() {
    std::vector<SampleOrder> orders;
    orders.reserve(kBagStylesInListOrder.size() * kSampleBags.size() * kSampleQuantities.size() *
                   kSampleFabrics.size() * 2);
    for (const std::string_view style : kBagStylesInListOrder) {
        for (const SampleBag& bag : kSampleBags) {
            for (const std::string_view quantity : kSampleQuantities) {
                for (const FabricChoice& fabric : kSampleFabrics) {
                    for (const bool invoice : {false, true}) {
                        SampleOrder& order = orders.emplace_back();
                        MemoryForm& form = order.form;
                        form.setStyleText(style);
                        form.setText(TextField::width, bag.width);
                        form.setText(TextField::height, bag.height);
                        form.setText(TextField::side, bag.side);
                        form.setText(TextField::printColorsFB, bag.printColorsFB);
                        form.setText(TextField::printColorsSide, bag.printColorsSide);
                        form.setText(TextField::quantity, quantity);
                        form.setFabric(fabric);
                        form.setChecked(Choice::invoice, invoice);
                    }
                }
            }
        }
    }
    return orders;
}

std::string sampleOrderLabel(const SampleOrder& order) {
    const MemoryForm& form = order.form;
    std::string label = form.styleText();
    label += ' ' + form.text(TextField::width) + "×" + form.text(TextField::height) + "×" +
             form.text(TextField::side) + "cm ";
    label +=
        form.text(TextField::printColorsFB) + "+" + form.text(TextField::printColorsSide) + "色 ";
    label += form.text(TextField::quantity) + "个";
    // The weight and the fabric price only where they are not a new form's.
    for (const TextField field : {TextField::gsm, TextField::clothPrice}) {
        if (form.text(field) != initialFieldText(field)) {
            label += ' ' + std::string(columnCaption(field)) + form.text(field);
        }
    }
    const FabricChoice& fabric = fabricOf(form);
    if (!fabric.caption.empty()) label += ' ' + std::string(fabric.caption);
    if (form.isChecked(Choice::invoice)) label += ' ' + std::string(kInvoiceCaption);
    return label;
}

}  // namespace bagquote
