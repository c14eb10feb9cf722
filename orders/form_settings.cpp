/*
 * Maps command-line options and batch-file column headers onto form settings, and applies their
 * values to a MemoryForm. One compile-time table, kFormSettings, joins the text-field rows and the
 * other setting rows. The lookups by exact name, by header and by near miss all scan it in that
 * order and return the first match. applyFormSetting passes text and style values through as given
 * and matches fabric and invoice values against their accepted spellings; when none fits, it
 * returns a message that lists them.
 */
#include "orders/form_settings.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "orders/ascii_text.h"
#include "orders/text_distance.h"

namespace bagquote {
namespace {

// The options and batch columns: the text fields', then the other settings'.
constexpr auto kFormSettings = [] {
    // Sized to both tables, so every slot is filled. Text fields come first, and every lookup
    // returns its first match, so a name in both tables resolves to the text field.
    std::array<FormSetting, kTextFieldRows.size() + kSettingRows.size()> settings{};
    std::size_t count = 0;
    for (const TextFieldRow& row : kTextFieldRows) {
        settings[count++] = {row.option, columnCaption(row.field), row.field};
    }
    for (const SettingRow& row : kSettingRows) {
        // No field is set here, so is() tells these rows apart from text-field rows by their
        // setting alone.
        settings[count++] = {row.name, row.caption, std::nullopt, row.setting};
    }
    return settings;
}();

// The spellings a fabric cell may take beside the choice's own name and caption.
constexpr std::string_view kNoFabricCaption = "无";

struct InvoiceSpelling {
    std::string_view name;
    bool invoice;
};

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

// A choice whose caption is empty is shown and matched as kNoFabricCaption instead.
std::string_view fabricCaptionOf(const FabricChoice& fabric) {
    return fabric.caption.empty() ? kNoFabricCaption : fabric.caption;
}

// "a, b, c or d".
std::string listed(std::span<const std::string_view> names) {
    std::string text;
    for (std::size_t index = 0; index < names.size(); ++index) {
        // The last pair is joined by " or " and the others by ", ": {"a","b","c"} gives "a, b or
        // c", one name gives just that name, and none gives an empty text.
        if (index > 0) text += index + 1 == names.size() ? " or " : ", ";
        text += names[index];
    }
    return text;
}

}  // namespace

std::string fabricNames() {
    std::vector<std::string_view> names;
    for (const FabricChoice& fabric : kFabricChoices) names.push_back(fabric.name);
    // All the names come first, then all the captions, each in kFabricChoices order.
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
    header = trimBlanks(header);
    for (const FormSetting& setting : kFormSettings) {
        // After the header's blanks are trimmed, the name matches in any ASCII case, while the
        // caption must match byte for byte.
        if (equalsIgnoringAsciiCase(header, setting.name) || header == setting.caption) {
            return setting;
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> findNearColumnName(std::string_view header) {
    const std::string lower = lowerAscii(trimBlanks(header));
    constexpr std::size_t kShortestGuessed = 3;
    // The distance to the empty text is the header's length in code points, so a Chinese character
    // counts once.
    const std::size_t headerLength = editDistance(lower, "");
    for (const FormSetting& setting : kFormSettings) {
        for (const std::string_view name : {setting.name, setting.caption}) {
            // A pair can be guessed when either length reaches three. A two-character caption
            // against a two-character header is skipped, since max(2, 2) is below 3.
            const bool longEnough =
                std::max(headerLength, editDistance(name, "")) >= kShortestGuessed;
            // The name must be exactly one edit away, so an exact match (distance 0) gives nothing
            // here. For example, "clth-price" against "cloth-price" is one insertion away and is
            // returned. The first such name or caption in table order wins.
            if (longEnough && editDistance(lower, name) == 1) return name;
        }
    }
    return std::nullopt;
}

std::string_view settingNameOf(TextField field) { return fieldRow(field).option; }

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
    // A text-field setting takes any value verbatim and never fails.
    if (setting.field) {
        form.setText(*setting.field, value);
        return std::nullopt;
    }
    switch (setting.setting) {
        case Setting::style: form.setStyleText(value); return std::nullopt;
        case Setting::fabric:
            // The name matches in any ASCII case, and the caption or kNoFabricCaption matches byte
            // for byte. The first choice that fits is set.
            for (const FabricChoice& fabric : kFabricChoices) {
                if (equalsIgnoringAsciiCase(value, fabric.name) ||
                    value == fabricCaptionOf(fabric)) {
                    form.setFabric(fabric);
                    return std::nullopt;
                }
            }
            return "invalid fabric \"" + std::string(value) + "\" (use " + fabricNames() + ")";
        case Setting::invoice:
            // Each spelling carries the value it stands for: "n" and "0" both clear the invoice
            // choice, and "y" and "1" both set it.
            for (const InvoiceSpelling& spelling : kInvoiceSpellings) {
                if (equalsIgnoringAsciiCase(value, spelling.name)) {
                    form.setChecked(Choice::invoice, spelling.invoice);
                    return std::nullopt;
                }
            }
            return "invalid invoice \"" + std::string(value) + "\" (use " + invoiceNames() + ")";
    }
    // A Setting that the switch does not name sets nothing and reports no error.
    return std::nullopt;
}

}  // namespace bagquote
