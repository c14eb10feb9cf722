/*
 * Maps command-line options and batch column headers onto a table of form settings, and applies a
 * given value to a MemoryForm. Every lookup runs linearly over kFormSettings: findFormSetting
 * matches an option name exactly, findColumnSetting trims a header and accepts the name in any
 * ASCII case or the exact caption, and findNearColumnName offers a one-edit guess for a header.
 * applyFormSetting passes texts and styles through unchanged and checks fabrics and invoices
 * against their tables, building its error message from those same tables.
 */
#include "cli/form_settings.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "cli/ascii_text.h"
#include "cli/text_distance.h"

namespace bagquote {
namespace {

using Kind = FormSetting::Kind;

// Each row gives a name, a caption, a kind and, for texts only, the field. The row order is the
// order of formSettingNames and formSettingCaptions, and it decides which candidate
// findNearColumnName returns first.
constexpr std::array<FormSetting, 11> kFormSettings{{
    {"quantity", "数量", Kind::text, TextField::quantity},
    {"width", "宽", Kind::text, TextField::width},
    {"height", "高", Kind::text, TextField::height},
    {"side", "侧面", Kind::text, TextField::side},
    {"gsm", "克重", Kind::text, TextField::gsm},
    {"cloth-price", "布价", Kind::text, TextField::clothPrice},
    {"colors-fb", "正反面颜色", Kind::text, TextField::printColorsFB},
    {"colors-side", "侧面颜色", Kind::text, TextField::printColorsSide},
    {"style", "样式", Kind::style},
    {"fabric", "布料", Kind::fabric},
    {"invoice", kInvoiceCaption, Kind::invoice},
}};

// The spellings a fabric cell may take beside the choice's own name and caption.
constexpr std::string_view kNoFabricCaption = "无";

struct InvoiceSpelling {
    std::string_view name;
    bool invoice;
};

// Its order is the order invoiceNames lists. Names are compared ignoring ASCII case, so "YES" and
// "Yes" both read as true.
constexpr std::array<InvoiceSpelling, 10> kInvoiceSpellings{{
    {"yes", true},
    {"no", false},
    {"true", true},
    {"false", false},
    {"y", true},
    {"n", false},
    {"1", true},
    {"0", false},
    {"是", true},
    {"否", false},
}};

// A fabric with an empty caption is listed and matched under kNoFabricCaption instead.
std::string_view fabricCaptionOf(const FabricChoice& fabric) {
    return fabric.caption.empty() ? kNoFabricCaption : fabric.caption;
}

// "a, b, c or d".
std::string listed(std::span<const std::string_view> names) {
    // A single name comes back alone and no names give an empty text; {x, y} gives "x or y".
    std::string text;
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (index > 0) text += index + 1 == names.size() ? " or " : ", ";
        text += names[index];
    }
    return text;
}

}  // namespace

std::string fabricNames() {
    std::vector<std::string_view> names;
    for (const FabricChoice& fabric : kFabricChoices) names.push_back(fabric.name);
    // All names come first, then all captions, so each fabric appears twice in the list.
    for (const FabricChoice& fabric : kFabricChoices) names.push_back(fabricCaptionOf(fabric));
    return listed(names);
}

std::string invoiceNames() {
    std::vector<std::string_view> names;
    for (const InvoiceSpelling& spelling : kInvoiceSpellings) names.push_back(spelling.name);
    return listed(names);
}

std::optional<FormSetting> findFormSetting(std::string_view name) {
    for (const FormSetting& setting : kFormSettings) {
        if (setting.name == name) return setting;
    }
    return std::nullopt;
}

std::optional<FormSetting> findColumnSetting(std::string_view header) {
    // The name matches in any ASCII case, but the caption only exactly.
    header = trimBlanks(header);
    for (const FormSetting& setting : kFormSettings) {
        if (equalsIgnoringAsciiCase(header, setting.name) || header == setting.caption) {
            return setting;
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> findNearColumnName(std::string_view header) {
    // Returns the first name or caption one edit away from the lowered header, when either of the
    // two is at least three long. For example, "heigt" yields "height", and "gs" yields "gsm"
    // because "gsm" has three.
    const std::string lower = lowerAscii(trimBlanks(header));
    constexpr std::size_t kShortestGuessed = 3;
    // Lengths are taken as the distance to an empty text, so they are counted in the same units as
    // the distance itself.
    const std::size_t headerLength = editDistance(lower, "");
    for (const FormSetting& setting : kFormSettings) {
        for (const std::string_view name : {setting.name, setting.caption}) {
            const bool longEnough =
                std::max(headerLength, editDistance(name, "")) >= kShortestGuessed;
            if (longEnough && editDistance(lower, name) == 1) return name;
        }
    }
    return std::nullopt;
}

std::string_view settingNameOf(TextField field) {
    for (const FormSetting& setting : kFormSettings) {
        if (setting.kind == Kind::text && setting.field == field) return setting.name;
    }
    // A field with no text row in the table falls back to textFieldName.
    return textFieldName(field);
}

std::string formSettingNames() {
    std::vector<std::string_view> names;
    for (const FormSetting& setting : kFormSettings) names.push_back(setting.name);
    return listed(names);
}

std::string formSettingCaptions() {
    std::vector<std::string_view> captions;
    for (const FormSetting& setting : kFormSettings) captions.push_back(setting.caption);
    return listed(captions);
}

std::optional<std::string> applyFormSetting(const FormSetting& setting, std::string_view value,
                                            MemoryForm& form) {
    switch (setting.kind) {
        case Kind::text: form.setText(setting.field, value); return std::nullopt;
        case Kind::style: form.setStyleText(value); return std::nullopt;
        case Kind::fabric:
            // The first fabric whose name matches in any ASCII case, or whose caption matches
            // exactly, is chosen.
            for (const FabricChoice& fabric : kFabricChoices) {
                if (equalsIgnoringAsciiCase(value, fabric.name) ||
                    value == fabricCaptionOf(fabric)) {
                    form.setFabric(fabric);
                    return std::nullopt;
                }
            }
            return "invalid fabric \"" + std::string(value) + "\" (use " + fabricNames() + ")";
        case Kind::invoice:
            for (const InvoiceSpelling& spelling : kInvoiceSpellings) {
                if (equalsIgnoringAsciiCase(value, spelling.name)) {
                    form.setChecked(Choice::invoice, spelling.invoice);
                    return std::nullopt;
                }
            }
            return "invalid invoice \"" + std::string(value) + "\" (use " + invoiceNames() + ")";
    }
    // Reached only for a Kind value outside the four enumerators.
    return std::nullopt;
}

}  // namespace bagquote
