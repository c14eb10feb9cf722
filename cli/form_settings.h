#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/memory_form.h"

namespace bagquote {

// What an option of the command line, or a column of a batch file, sets on a form. Both are
// named alike: "--cloth-price" on the command line, "cloth-price" as a column.
struct FormSetting {
    enum class Kind { text, style, fabric, invoice };
    std::string_view name;
    Kind kind;
    TextField field = TextField::quantity;  // for texts only
};

std::optional<FormSetting> findFormSetting(std::string_view name);

// Every setting's name, separated by ", ", for messages.
std::string formSettingNames();

// The fabric choices' names for messages and help: "plain, laminated or none".
std::string fabricNames();

// Sets a form from a value; returns an error message when the value is not one the setting
// accepts. Texts and styles take any value verbatim. A fabric is "plain", "laminated" or "none";
// an invoice "yes", "no", "true", "false", "1", "0", "是" or "否".
std::optional<std::string> applyFormSetting(const FormSetting& setting, std::string_view value,
                                            MemoryForm& form);

}  // namespace bagquote
