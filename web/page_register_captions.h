#pragma once

#include <string_view>

// The register's own captions, which the window and the page share: kSaveQuoteCaption,
// kSavedQuoteCaption, kStyleAndSizeHeading, kPriceBookHeading and kSavedAtHeading.
#include "register/register_captions.h"

namespace bagquote {

// What the page says of the quotes its visitor keeps in the browser. The page's HTML gets these
// at build time from the core (render_start_state.js), as it gets its other captions.

// The page's alone.
inline constexpr std::string_view kMyQuotesCaption = "我的报价";
inline constexpr std::string_view kQuantityHeading = "数量";
inline constexpr std::string_view kUnitPriceHeading = "单价";
inline constexpr std::string_view kOpenSavedQuoteCaption = "打开";
inline constexpr std::string_view kDeleteSavedQuoteCaption = "删除";
inline constexpr std::string_view kCloseCaption = "关闭";
inline constexpr std::string_view kActionsHeading = "操作";
inline constexpr std::string_view kNoSavedQuotes = "还没有保存的报价。";
inline constexpr std::string_view kSavedQuotesStayHere =
    "报价只保存在本浏览器中，不会发送到任何地方。";
inline constexpr std::string_view kSavingOffNotice =
    "本浏览器不允许本页保存数据（例如隐私窗口），报价照常，但保存报价已关闭。";
// Before the new unit price: "按今天的价格表 <version>，单价为 <price>".
inline constexpr std::string_view kRepricedNoteStart = "按今天的价格表";
inline constexpr std::string_view kRepricedNoteMiddle = "，单价为";
inline constexpr std::string_view kRepricedNoteEnd = "（保存时的单价如上）。";

}  // namespace bagquote
