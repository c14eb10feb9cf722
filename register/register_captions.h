#pragma once

#include <string_view>

namespace bagquote {

// What the register's tables and a saved quote's page call its parts, in the window and in the
// command line's tables alike. The customer, contact, note and reason are captioned with their
// texts (detail_texts.h); the fields of the form by the field table.
inline constexpr std::string_view kQuoteNumberHeading = "报价编号";
inline constexpr std::string_view kSavedAtHeading = "保存时间";
inline constexpr std::string_view kStatusHeading = "状态";
inline constexpr std::string_view kValidUntilHeading = "有效期至";
inline constexpr std::string_view kPriceBookHeading = "价格表";
inline constexpr std::string_view kRevisionOfHeading = "修订自";
inline constexpr std::string_view kLetterHeading = "报价单";
inline constexpr std::string_view kHistoryHeading = "历史";
inline constexpr std::string_view kStyleAndSizeHeading = "样式及尺寸";
// The register's window, and what it does with a quote.
inline constexpr std::string_view kRegisterWindowCaption = "报价记录";
inline constexpr std::string_view kLoadFormCaption = "载入表单";
inline constexpr std::string_view kRequoteCaption = "按现价重新报价";
inline constexpr std::string_view kSaveRevisionCaption = "保存为修订";
inline constexpr std::string_view kChangeStatusCaption = "更改状态";
inline constexpr std::string_view kExportCaption = "导出 CSV";
// What saving a quote is called where a person does it, and what a saved one says.
inline constexpr std::string_view kSaveQuoteCaption = "保存报价";
inline constexpr std::string_view kSavedQuoteCaption = "已保存";
// A requote's columns: the saved price, the price now, and their difference.
inline constexpr std::string_view kOldPricePrefix = "原";
inline constexpr std::string_view kNewPricePrefix = "新";
inline constexpr std::string_view kChangeHeading = "变化";
inline constexpr std::string_view kRevisionHeading = "修订";

}  // namespace bagquote
