// A whole quote run on any field texts and states: no crash, a report that shows the price and
// the fields as the run left them, and the only field writes those the style and fabric rules
// make.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/form/bag_styles.h"
#include "engine/form/memory_form.h"
#include "engine/prices/built_in_price_book.h"
#include "fuzz_check.h"
#include "report/quote_result.h"
#include "report/report_text.h"

namespace {

using namespace bagquote;

bool writesNoSides(std::string_view style) {
    return style == kStyleHandlesNoSides || style == kStyleFlour || style == kStyleApron;
}

}  // namespace

// Input: one byte of states (plain, laminated, invoice), one byte choosing a listed style (or,
// from 7 on, the last text as the style), then the field texts separated by 0x1F.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    MemoryForm form;
    form.setChecked(Choice::plainFabric, (data[0] & 1) != 0);
    form.setChecked(Choice::laminated, (data[0] & 2) != 0);
    form.setChecked(Choice::invoice, (data[0] & 4) != 0);
    const std::size_t styleChoice = data[1];
    if (styleChoice < kBagStylesInListOrder.size())
        form.setStyleText(kBagStylesInListOrder[styleChoice]);

    std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    std::size_t index = 0;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\x1f'), rest.size());
        const std::string_view text = rest.substr(0, end);
        if (index < kAllTextFields.size()) {
            form.setText(kAllTextFields[index], text);
        } else if (styleChoice >= kBagStylesInListOrder.size()) {
            form.setStyleText(text);
        }
        ++index;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    const MemoryForm before = form;

    // Read once: the book is the same for every input.
    static const PriceBook book = builtInPriceBook();
    const QuoteResult result = runQuote(form, book);
    const std::string text = reportText(result);

    const std::string style = form.styleText();
    // What the report must show, spelt here rather than asked of the code that writes it.
    FUZZ_CHECK(result.title == "系统为您计算的单价为：");
    FUZZ_CHECK(text.starts_with("                     单  价  为：" + result.unitPriceText() +
                                " 元/个\r\n"));
    FUZZ_CHECK(text.find("\r\n您刚输入的产品类型为：" + style + "\r\n") != std::string::npos);
    FUZZ_CHECK(text.find("您刚输入的袋子尺寸为宽" + form.text(TextField::width) + "CM × 高" +
                         form.text(TextField::height) + "CM × 侧边宽" + form.text(TextField::side) +
                         "CM\r\n") != std::string::npos);
    FUZZ_CHECK(text.find("数量" + form.text(TextField::quantity) + "个， 正反面印刷" +
                         form.text(TextField::printColorsFB) + "色，侧面印刷" +
                         form.text(TextField::printColorsSide) + "色。\r\n") != std::string::npos);
    FUZZ_CHECK(text.find("\r\n                    切  布  规  格\r\n") != std::string::npos);
    FUZZ_CHECK(text.ends_with(" 盘      [默认400米一盘]"));

    FUZZ_CHECK(style == before.styleText());
    const bool laminated =
        !form.isChecked(Choice::plainFabric) && form.isChecked(Choice::laminated);
    for (const TextField field : kAllTextFields) {
        const std::string after = form.text(field);
        if (after == before.text(field)) continue;
        const bool allowed =
            (field == TextField::side && after == "0" && writesNoSides(style)) ||
            (field == TextField::printColorsFB && after == "4" && style == kStyleFlour) ||
            (field == TextField::clothPrice && after == "11.1" && laminated);
        FUZZ_CHECK(allowed);
    }
    return 0;
}
