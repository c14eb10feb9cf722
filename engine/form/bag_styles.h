#pragma once

#include <array>
#include <string_view>

namespace bagquote {

// The seven bag styles, in the order of the style list. The fourth opens with an ASCII "(" and
// closes with a full-width "）": the style rules match these texts byte for byte.
inline constexpr std::string_view kStyleHandlesWithSides = "普通带手提带侧面";
inline constexpr std::string_view kStyleHandlesNoSides = "普通带手提不带侧面";
inline constexpr std::string_view kStylePunchedWithSides = "普通打孔带侧面";
inline constexpr std::string_view kStyleFlat = "平口袋(打孔无手提无侧面）";
inline constexpr std::string_view kStyleFoldingWallet = "折叠式钱包袋";
inline constexpr std::string_view kStyleFlour = "面粉袋";
inline constexpr std::string_view kStyleApron = "围裙";

inline constexpr std::array kBagStylesInListOrder{
    kStyleHandlesWithSides,
    kStyleHandlesNoSides,
    kStylePunchedWithSides,
    kStyleFlat,
    kStyleFoldingWallet,
    kStyleFlour,
    kStyleApron,
};

}  // namespace bagquote
