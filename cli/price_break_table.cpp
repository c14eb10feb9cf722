#include "cli/price_break_table.h"

#include <vector>

#include "report/text_table.h"

namespace bagquote {

std::string priceBreakTable(std::span<const PriceBreak> breaks) {
    std::vector<std::vector<std::string>> rows{{"数量", "单价(元/个)", "合计(元)"}};
    for (const PriceBreak& priceBreak : breaks) {
        rows.push_back({std::to_string(priceBreak.quantity), priceBreak.quote.unitPriceText(),
                        priceBreak.orderTotalText});
    }
    return alignedTable(rows);
}

}  // namespace bagquote
