/*
 * Holds every word of the quote letter in its two languages as compile-time LetterTexts, and looks
 * texts up by language code, by language and by style name. The Chinese set reuses captions
 * defined by the form and report code, so the letter follows any change to them. The English set
 * spells out its own. Its arrays must keep the positional order of kAllTextFields and
 * kBagStylesInListOrder.
 */
#include "report/letter_texts.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/form/field_table.h"
#include "engine/form/setting_table.h"
#include "report/quote_result.h"

namespace bagquote {
namespace {

// The captions the window shows beside its fields; none for the hidden one.
constexpr auto kWindowFieldCaptions = [] {
    // The array is indexed by each field's enum value, so each caption sits where fieldCaptions
    // expects that field. The lambda runs at compile time so that the array can be constexpr.
    std::array<std::string_view, kAllTextFields.size()> captions{};
    for (const TextField field : kAllTextFields) {
        captions[static_cast<std::size_t>(field)] = fieldCaption(field);
    }
    return captions;
}();

// The field captions, style names, fabric captions and price heading come from the core's own
// constants rather than from literals here.
constexpr LetterTexts kChinese{
    .languageTag = "zh-CN",
    .factoryName = "澄岚无纺布袋",
    .letterTitle = "报价单",
    .chatCaption = "问题咨询、下单QQ：",
    .phoneCaption = "电话：",
    .phoneSeparator = "、",
    .homePageCaption = kHomePageCaption,
    .contactSeparator = "　",
    .dateCaption = "日期：",
    .referenceCaption = "报价编号：",
    .validUntilCaption = "有效期至：",
    .priceBookCaption = "价格表版本：",
    .orderHeading = "您的订单",
    .captionEnd = "：",
    .fieldCaptions = kWindowFieldCaptions,
    .styleCaption = kStyleCaption,
    .plainFabricCaption = kPlainFabric.caption,
    .laminatedCaption = kLaminatedFabric.caption,
    .invoiceCaption = kInvoiceCaption,
    .yes = "是",
    .no = "否",
    .styleNames = kBagStylesInListOrder,
    .priceHeading = kQuoteReportTitle,
    .unitPriceCaption = "单价：",
    .perBag = "元/个",
    .yuan = "元",
    .orderTotalCaption = "合计：",
    .breaksHeading = "不同数量的单价",
    .quantityColumn = fieldCaption(TextField::quantity),
    .unitPriceColumn = "单价",
    .totalColumn = "合计",
    .unitOpen = "(",
    .perPieceUnit = "/个",
    .chartTitle = "单价随数量的变化",
    .cheaperOrder = {"订购", "个，总价更低：", "元"},
    .rateCaption = "汇率：",
    .cuttingHeading = "",  // the report above holds the cutting plan
    .cutPieceNames = {},
    .pieces = "",
    .rolls = "",
    .finePrint = "本报价最终价格仅作参考，如需最终报价请咨询本厂客服。",
};

// This set is positional like the Chinese one: its empty sixth caption stands where a field has no
// caption, and its seven style names follow kBagStylesInListOrder. With unitOpen set to " (" and
// an empty perPieceUnit, the unit price column reads "Unit price (yuan)".
constexpr LetterTexts kEnglish{
    .languageTag = "en",
    .factoryName = "Chenglan Non-woven Bags",
    .letterTitle = "Quotation",
    .chatCaption = "Inquiries and orders, QQ: ",
    .phoneCaption = "Phone: ",
    .phoneSeparator = ", ",
    .homePageCaption = "Website: ",
    .contactSeparator = "  ",
    .dateCaption = "Date: ",
    .referenceCaption = "Reference: ",
    .validUntilCaption = "Valid until: ",
    .priceBookCaption = "Price book: ",
    .orderHeading = "Your order",
    .captionEnd = ": ",
    .fieldCaptions = {"Quantity (pieces)", "Width (cm)", "Height (cm)", "Side gusset (cm)",
                      "Fabric weight (g/m²)", "", "Print colours, front and back",
                      "Print colours, sides"},
    .styleCaption = "Style",
    .plainFabricCaption = "Plain fabric",
    .laminatedCaption = "Laminated fabric",
    .invoiceCaption = "Invoice",
    .yes = "yes",
    .no = "no",
    .styleNames = {"Bag with handles and side gussets", "Bag with handles, no side gussets",
                   "Die-cut handle bag with side gussets",
                   "Flat bag (die-cut handle, no straps, no gussets)", "Folding wallet bag",
                   "Flour bag", "Apron"},
    .priceHeading = "Your price",
    .unitPriceCaption = "Unit price: ",
    .perBag = "yuan a bag",
    .yuan = "yuan",
    .orderTotalCaption = "Order total: ",
    .breaksHeading = "Prices by quantity",
    .quantityColumn = "Quantity",
    .unitPriceColumn = "Unit price",
    .totalColumn = "Total",
    .unitOpen = " (",
    .perPieceUnit = "",
    .chartTitle = "Unit price by quantity",
    .cheaperOrder = {"An order of ", " pieces costs less in total: ", " yuan"},
    .rateCaption = "Exchange rate: ",
    .cuttingHeading = "Cutting plan",
    .cutPieceNames = {"Main pieces", "Side pieces", "Handle strap", "Binding tape"},
    .pieces = "pieces",
    .rolls = "rolls of",
    .finePrint =
        "This price is for reference only; the final quote comes from the factory's "
        "service staff.",
};

}  // namespace

std::optional<LetterLanguage> letterLanguageCoded(std::string_view code) {
    // The code must match exactly, case included: "zh" gives chinese, while "ZH" or "zh-CN" gives
    // none.
    for (const LetterLanguageName& name : kLetterLanguages) {
        if (name.code == code) return name.language;
    }
    return std::nullopt;
}

const LetterTexts& letterTexts(LetterLanguage language) {
    // Any language other than english gets the Chinese texts. The returned references point at
    // static constants and stay valid for the life of the program.
    return language == LetterLanguage::english ? kEnglish : kChinese;
}

std::string_view styleNameIn(const LetterTexts& texts, std::string_view style) {
    // A linear search by position: the style's index in kBagStylesInListOrder picks the same index
    // in styleNames. An unknown style returns the caller's own view, so the result lives only as
    // long as the caller's text.
    for (std::size_t index = 0; index < kBagStylesInListOrder.size(); ++index) {
        if (kBagStylesInListOrder[index] == style) return texts.styleNames[index];
    }
    return style;
}

}  // namespace bagquote
