/*
 * Carries the quote form between page and core: formOf reads a JavaScript object into a
 * MemoryForm, and objectOf writes a form back, both by member names from the setting table, made
 * as JavaScript strings once.
 */
#include "web/page_form_crossing.h"

#include <cstddef>
#include <vector>

#include "engine/form/setting_table.h"

namespace bagquote {
namespace {

using emscripten::val;

// The member names as JavaScript strings, made once: every call reads the form by them.
struct MemberKeys {
    // Key i is read for kAllTextFields[i], so kTextFieldRows must list the text fields in that
    // order and count.
    std::vector<val> textFields;
    val style{std::string(settingRow(Setting::style).name)};
    std::vector<val> choices;
    MemberKeys() {
        for (const TextFieldRow& row : kTextFieldRows) {
            textFields.emplace_back(std::string(row.name));
        }
        for (const ChoiceRow& row : kChoiceRows) choices.emplace_back(std::string(row.name));
    }
};

// Built on first call and kept, so every later crossing reuses the same strings.
const MemberKeys& memberKeys() {
    static const MemberKeys keys;
    return keys;
}

}  // namespace

val formMemberNames() {
    const MemberKeys& keys = memberKeys();
    val names = val::array();
    for (const val& key : keys.textFields) names.call<void>("push", key);
    names.call<void>("push", keys.style);
    for (const val& key : keys.choices) names.call<void>("push", key);
    return names;
}

// A missing member, or a number, null or boolean, reads as empty.
std::string textAt(const val& object, const val& key) {
    const val member = object[key];
    return member.isString() ? member.as<std::string>() : std::string();
}

MemoryForm formOf(const val& page) {
    const MemberKeys& keys = memberKeys();
    MemoryForm form;
    for (std::size_t i = 0; i < kAllTextFields.size(); ++i) {
        form.setText(kAllTextFields[i], textAt(page, keys.textFields[i]));
    }
    form.setStyleText(textAt(page, keys.style));
    // Only the exact text "1" checks a choice; "0", "true" or a missing member leaves it
    // unchecked.
    for (std::size_t i = 0; i < kChoiceRows.size(); ++i) {
        form.setChecked(kChoiceRows[i].choice, textAt(page, keys.choices[i]) == "1");
    }
    return form;
}

val objectOf(const QuoteForm& form) {
    const MemberKeys& keys = memberKeys();
    val object = val::object();
    for (std::size_t i = 0; i < kAllTextFields.size(); ++i) {
        object.set(keys.textFields[i], form.text(kAllTextFields[i]));
    }
    object.set(keys.style, form.styleText());
    for (std::size_t i = 0; i < kChoiceRows.size(); ++i) {
        // Choices go back as "1" or "0", the text formOf reads, so a round trip keeps them.
        object.set(keys.choices[i], std::string(form.isChecked(kChoiceRows[i].choice) ? "1" : "0"));
    }
    return object;
}

}  // namespace bagquote
