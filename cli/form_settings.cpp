#include "cli/form_settings.h"

#include <array>

namespace bagquote {
namespace {

using Kind = FormSetting::Kind;

constexpr std::array<FormSetting, 11> kFormSettings{{
    {"quantity", Kind::text, TextField::quantity},
    {"width", Kind::text, TextField::width},
    {"height", Kind::text, TextField::height},
    {"side", Kind::text, TextField::side},
    {"gsm", Kind::text, TextField::gsm},
    {"cloth-price", Kind::text, TextField::clothPrice},
    {"colors-fb", Kind::text, TextField::printColorsFB},
    {"colors-side", Kind::text, TextField::printColorsSide},
    {"style", Kind::style},
    {"fabric", Kind::fabric},
    {"invoice", Kind::invoice},
}};

struct InvoiceChoice {
    std::string_view name;
    bool invoice;
};

constexpr std::array<InvoiceChoice, 8> kInvoiceChoices{{
    {"no", false},
    {"false", false},
    {"0", false},
    {"否", false},
    {"yes", true},
    {"true", true},
    {"1", true},
    {"是", true},
}};

}  // namespace

std::string fabricNames() {
    std::string names;
    for (std::size_t index = 0; index < kFabricChoices.size(); ++index) {
        if (index > 0) names += index + 1 == kFabricChoices.size() ? " or " : ", ";
        names += kFabricChoices[index].name;
    }
    return names;
}

std::optional<FormSetting> findFormSetting(std::string_view name) {
    for (const FormSetting& setting : kFormSettings) {
        if (setting.name == name) return setting;
    }
    return std::nullopt;
}

std::string formSettingNames() {
    std::string names;
    for (const FormSetting& setting : kFormSettings) {
        if (!names.empty()) names += ", ";
        names += setting.name;
    }
    return names;
}

std::optional<std::string> applyFormSetting(const FormSetting& setting, std::string_view value,
                                            MemoryForm& form) {
    switch (setting.kind) {
        case Kind::text: form.setText(setting.field, value); return std::nullopt;
        case Kind::style: form.setStyleText(value); return std::nullopt;
        case Kind::fabric:
            for (const FabricChoice& fabric : kFabricChoices) {
                if (value == fabric.name) {
                    form.setFabric(fabric);
                    return std::nullopt;
                }
            }
            return "invalid fabric \"" + std::string(value) + "\" (use " + fabricNames() + ")";
        case Kind::invoice:
            for (const InvoiceChoice& invoice : kInvoiceChoices) {
                if (value == invoice.name) {
                    form.setChecked(Choice::invoice, invoice.invoice);
                    return std::nullopt;
                }
            }
            return "invalid invoice \"" + std::string(value) + "\" (use yes or no)";
    }
    return std::nullopt;
}

}  // namespace bagquote
