/*
 * Builds the price-break table as text: a header row of the quantity caption and the Chinese
 * letter's yuan headings, then one row per break, with alignedTable aligning the columns.
 */
#include "cli/price_break_table.h"

#include <vector>

#include "engine/form/field_table.h"
#include "report/quote_letter.h"
#include "report/text_table.h"

namespace bagquote {

std::string priceBreakTable(std::span<const PriceBreak> breaks) {
    const YuanBreakHeadings yuan = yuanBreakHeadings(letterTexts(LetterLanguage::chinese));
    std::vector<std::vector<std::string>> rows{
        {std::string(columnCaption(TextField::quantity)), yuan.unitPrice, yuan.orderTotal}};
    for (const PriceBreak& priceBreak : breaks) {
        rows.push_back({std::to_string(priceBreak.quantity), priceBreak.quote.unitPriceText(),
                        priceBreak.orderTotalText});
    }
    return alignedTable(rows);
}

}  // namespace bagquote
