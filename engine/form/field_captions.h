#pragma once

#include <string_view>

#include "engine/form/quote_form.h"

namespace bagquote {

// The caption the window shows beside each number field, with its unit. The hidden fabric
// price has none.
constexpr std::string_view fieldCaption(TextField field) {
    switch (field) {
        case TextField::quantity: return "数量(个)";
        case TextField::width: return "宽(cm)";
        case TextField::height: return "高(cm)";
        case TextField::side: return "侧面(cm)";
        case TextField::gsm: return "克重(克/㎡)";
        case TextField::clothPrice: return "";
        case TextField::printColorsFB: return "正反面颜色";
        case TextField::printColorsSide: return "侧面颜色";
    }
    return {};
}

// What the style list is called where it needs a name.
inline constexpr std::string_view kStyleCaption = "样式";

}  // namespace bagquote
