/*
 * Writes a form as entered into a JSON object and reads such an object back into a MemoryForm.
 * Writing goes through each text field in the text-field table, then style, fabric and invoice
 * under the setting table's names. Reading looks up the same names and sets only members that are
 * present with the right JSON type, so both directions follow the same tables.
 */
#include "register/saved_form.h"

#include <nlohmann/json.hpp>

#include "engine/form/form_defaults.h"
#include "engine/form/setting_table.h"

namespace bagquote {

void addFormMembers(JsonObjectWriter& object, const QuoteForm& form) {
    for (const TextField field : kAllTextFields) object.add(textFieldName(field), form.text(field));
    object.add(settingRow(Setting::style).name, form.styleText());
    object.add(settingRow(Setting::fabric).name, fabricOf(form).name);
    object.addBoolean(settingRow(Setting::invoice).name, form.isChecked(Choice::invoice));
}

std::string savedFormJson(const QuoteForm& form) {
    std::string json;
    JsonObjectWriter object(json);
    addFormMembers(object, form);
    object.close();
    return json;
}

std::optional<MemoryForm> formFromSavedJson(std::string_view json) {
    // With no callback and exceptions turned off, text that is not JSON gives a discarded value
    // instead of throwing.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    MemoryForm form;
    const auto textMember = [&](std::string_view name) -> const std::string* {
        const auto member = document.find(name);
        if (member == document.end() || !member->is_string()) return nullptr;
        // Points into document, so it is good only inside this function; setText and setStyleText
        // take the text from it before document goes.
        return member->get_ptr<const std::string*>();
    };
    for (const TextField field : kAllTextFields) {
        // A missing member, or one that is not a string, leaves the new form's text for that
        // field.
        if (const std::string* text = textMember(textFieldName(field))) form.setText(field, *text);
    }
    if (const std::string* style = textMember(settingRow(Setting::style).name)) {
        form.setStyleText(*style);
    }
    if (const std::string* fabric = textMember(settingRow(Setting::fabric).name)) {
        // A fabric name not found in kFabricChoices leaves the new form's fabric.
        for (const FabricChoice& choice : kFabricChoices) {
            if (choice.name == *fabric) form.setFabric(choice);
        }
    }
    const auto invoice = document.find(settingRow(Setting::invoice).name);
    // Only a JSON boolean counts; the string "true" is ignored.
    if (invoice != document.end() && invoice->is_boolean()) {
        form.setChecked(Choice::invoice, invoice->get<bool>());
    }
    return form;
}

}  // namespace bagquote
