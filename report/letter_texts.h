#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/form/bag_styles.h"
#include "engine/form/form_defaults.h"
#include "engine/form/quote_form.h"

namespace bagquote {

enum class LetterLanguage { chinese, english };

// A letter's language as options and addresses give it ("zh") and as a chooser offers it, in
// its own words ("中文").
struct LetterLanguageName {
    LetterLanguage language;
    std::string_view code;
    std::string_view ownName;
};

inline constexpr std::array kLetterLanguages{
    LetterLanguageName{LetterLanguage::chinese, "zh", "中文"},
    LetterLanguageName{LetterLanguage::english, "en", "English"},
};

// The caption before the factory's web address, in the window's title and the Chinese letter.
inline constexpr std::string_view kHomePageCaption = "公司网站：";

// What the window and the page call the printing of a quote letter.
inline constexpr std::string_view kPrintLetterCaption = "打印报价单";

// The language with this code; none for a code that names none.
std::optional<LetterLanguage> letterLanguageCoded(std::string_view code);

// Every word of a quote letter in one language. The Chinese texts are the window's and the
// report's own, read from where the core defines them; the English ones sit beside them.
struct LetterTexts {
    std::string_view languageTag;  // for HTML's lang attribute
    std::string_view factoryName;
    std::string_view letterTitle;
    std::string_view chatCaption;
    std::string_view phoneCaption;
    std::string_view phoneSeparator;
    std::string_view homePageCaption;
    std::string_view contactSeparator;
    std::string_view dateCaption;
    std::string_view referenceCaption;
    std::string_view validUntilCaption;
    std::string_view priceBookCaption;
    std::string_view orderHeading;
    std::string_view captionEnd;  // between a caption and its value in plain text
    std::array<std::string_view, kAllTextFields.size()> fieldCaptions;
    std::string_view styleCaption;
    std::string_view plainFabricCaption;
    std::string_view laminatedCaption;
    std::string_view invoiceCaption;
    std::string_view yes;
    std::string_view no;
    std::array<std::string_view, kBagStylesInListOrder.size()> styleNames;
    std::string_view priceHeading;
    std::string_view unitPriceCaption;
    std::string_view perBag;  // after the unit price: "元/个"
    std::string_view yuan;    // after an amount in yuan
    std::string_view orderTotalCaption;
    std::string_view breaksHeading;
    std::string_view quantityColumn;
    std::string_view unitPriceColumn;  // with the currency: "单价(元/个)", "Unit price (yuan)"
    std::string_view totalColumn;
    std::string_view unitOpen;      // before a column's currency
    std::string_view perPieceUnit;  // after the unit price column's currency
    std::string_view chartTitle;
    std::array<std::string_view, 3> cheaperOrder;  // around the quantity and the total
    std::string_view rateCaption;
    std::string_view cuttingHeading;
    std::array<std::string_view, 4> cutPieceNames;  // main, side, handle strap, binding tape
    std::string_view pieces;
    std::string_view rolls;
    std::string_view finePrint;
};

const LetterTexts& letterTexts(LetterLanguage language);

// A style's name in the letter's language; a text that is none of the seven, as it is.
std::string_view styleNameIn(const LetterTexts& texts, std::string_view style);

}  // namespace bagquote
