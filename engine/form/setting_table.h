#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/form/field_table.h"
#include "engine/form/quote_form.h"

namespace bagquote {

// The settings of a form beside its text fields: the style picked from the list, the fabric of
// the two radio buttons and the invoice box.
enum class Setting {
    style,
    fabric,
    invoice,
};

struct SettingRow {
    Setting setting;
    // One name for all: the command line's option without its "--", the batch column, and the
    // member or column of the machine-readable output that reports the setting.
    std::string_view name;
    // What the window and a batch file's column call it.
    std::string_view caption;
    // What the option sets, as --help says it; empty where --help lists the values instead.
    std::string_view helpMeaning;
};

inline constexpr std::array kSettingRows{
    SettingRow{Setting::style, "style", "样式", "bag style, one of the seven below"},
    SettingRow{Setting::fabric, "fabric", "布料", ""},
    SettingRow{Setting::invoice, "invoice", "发票", "add the 7 % invoice surcharge"},
};

constexpr const SettingRow& settingRow(Setting setting) {
    return kSettingRows[static_cast<std::size_t>(setting)];
}

// What the style list and the invoice box are called where they need a name.
inline constexpr std::string_view kStyleCaption = settingRow(Setting::style).caption;
inline constexpr std::string_view kInvoiceCaption = settingRow(Setting::invoice).caption;

// The form's on/off states by the names the page's controls carry.
struct ChoiceRow {
    Choice choice;
    std::string_view name;
};

inline constexpr std::array kChoiceRows{
    ChoiceRow{Choice::plainFabric, "plainFabric"},
    ChoiceRow{Choice::laminated, "laminated"},
    ChoiceRow{Choice::invoice, settingRow(Setting::invoice).name},
};

namespace setting_table_checks {

constexpr bool rowsFollowTheirSettings() {
    for (std::size_t index = 0; index < kSettingRows.size(); ++index) {
        if (kSettingRows[index].setting != static_cast<Setting>(index)) return false;
    }
    return kSettingRows.size() == static_cast<std::size_t>(Setting::invoice) + 1;
}

// Whether no two of the names that a batch header or an option may give are the same: those of
// the text fields and those of the settings, read by the given columns of each.
template <typename FieldName, typename SettingName>
constexpr bool namesDiffer(FieldName fieldName, SettingName settingName) {
    std::array<std::string_view, kTextFieldRows.size() + kSettingRows.size()> names{};
    std::size_t count = 0;
    for (const TextFieldRow& row : kTextFieldRows) names[count++] = fieldName(row);
    for (const SettingRow& row : kSettingRows) names[count++] = settingName(row);
    for (std::size_t a = 0; a < count; ++a) {
        for (std::size_t b = a + 1; b < count; ++b) {
            if (names[a] == names[b]) return false;
        }
    }
    return true;
}

}  // namespace setting_table_checks

static_assert(setting_table_checks::rowsFollowTheirSettings(), "one row per setting, in order");
static_assert(setting_table_checks::namesDiffer([](const TextFieldRow& row) { return row.option; },
                                                [](const SettingRow& row) { return row.name; }),
              "every option names one field or setting");
static_assert(setting_table_checks::namesDiffer(
                  [](const TextFieldRow& row) { return columnCaption(row.field); },
                  [](const SettingRow& row) { return row.caption; }),
              "every column caption names one field or setting");
static_assert(setting_table_checks::namesDiffer([](const TextFieldRow& row) { return row.name; },
                                                [](const SettingRow& row) { return row.name; }),
              "every output member names one field or setting");

}  // namespace bagquote
