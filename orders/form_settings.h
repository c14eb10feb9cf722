#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/form/memory_form.h"
#include "engine/form/setting_table.h"

namespace bagquote {

// What an option of the command line, or a column of a batch file, sets on a form. Both are
// named alike: "--cloth-price" on the command line, "cloth-price" (or the field's caption without
// its unit, "布价") as a column.
struct FormSetting {
    std::string_view name;
    std::string_view caption;
    std::optional<TextField> field;  // the text field it sets; none for a setting of its own
    Setting setting = Setting::style;

    [[nodiscard]] constexpr bool is(Setting other) const { return !field && setting == other; }
};

// The setting an option names, exactly.
std::optional<FormSetting> findFormSetting(std::string_view name);
// The setting a column header names: its name in any case of ASCII letters, or its caption,
// with blanks around either ignored.
std::optional<FormSetting> findColumnSetting(std::string_view header);
// A setting's name or caption one edit from the header (case and blanks aside), for a "did you
// mean" on a column that is probably a typo. Only where either has three characters or more:
// every one- or two-character name is one edit from many an unrelated word ("单价", "布价").
std::optional<std::string_view> findNearColumnName(std::string_view header);

// The name of the setting of a text field ("cloth-price"), for messages.
std::string_view settingNameOf(TextField field);

// Every setting's name, separated by ", ", for messages; the captions likewise.
std::string formSettingNames();
std::string formSettingCaptions();

// The fabric and invoice spellings that cells and options accept, for messages and help:
// "plain, laminated, none, 普通布料, 覆膜 or 无".
std::string fabricNames();
std::string invoiceNames();

// Sets a form from a value; returns an error message when the value is not one the setting
// accepts. Texts and styles take any value verbatim. Fabrics and invoices take the spellings
// above, ASCII letters in any case.
std::optional<std::string> applyFormSetting(const FormSetting& setting, std::string_view value,
                                            MemoryForm& form);

}  // namespace bagquote
