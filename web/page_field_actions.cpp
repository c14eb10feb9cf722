// What the page's controls call in the core. Each call takes the form as the page holds it
// (see page_form_crossing.h), runs the core's own rule on a copy in memory and gives back what
// the controls are to show, in an object of the same shape. The page decides nothing of its own.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/form/bag_styles.h"
#include "engine/form/form_actions.h"
#include "engine/form/memory_form.h"
#include "engine/form/number_field_rules.h"
#include "engine/form/setting_table.h"
#include "engine/numbers/utf8.h"
#include "report/letter_texts.h"
#include "web/page_form_crossing.h"

namespace bagquote {
namespace {

using emscripten::val;

// One of the form's own actions on a copy of the page's form: the form as it then stands.
template <void (*action)(QuoteForm&)>
val afterAction(const val& page) {
    MemoryForm form = formOf(page);
    action(form);
    return objectOf(form);
}

val initialForm() { return objectOf(MemoryForm{}); }

val styleNames() {
    val names = val::array();
    for (const std::string_view style : kBagStylesInListOrder) {
        names.call<void>("push", std::string(style));
    }
    return names;
}

// The languages a letter may be written in, each as {code, name}, the name in its own words.
val letterLanguages() {
    val languages = val::array();
    for (const LetterLanguageName& language : kLetterLanguages) {
        val entry = val::object();
        entry.set("code", std::string(language.code));
        entry.set("name", std::string(language.ownName));
        languages.call<void>("push", entry);
    }
    return languages;
}

// Whether typed text may go into a number field: every character a number character.
bool acceptsTypedText(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        const DecodedCharacter character = decodeUtf8(text, at);
        if (!character.valid || !isNumberCharacter(character.codePoint)) return false;
        at += character.length;
    }
    return true;
}

int lengthLimitOf(const std::string& fieldName) {
    for (const TextFieldRow& row : kTextFieldRows) {
        if (row.name == fieldName) return row.lengthLimit;
    }
    return 0;
}

std::string normalizedText(const std::string& text) { return normalizedNumberText(text); }

}  // namespace

EMSCRIPTEN_BINDINGS(bagquote_page_fields) {
    emscripten::function("formMemberNames", &formMemberNames);
    emscripten::function("initialForm", &initialForm);
    emscripten::function("styleNames", &styleNames);
    emscripten::function("letterLanguages", &letterLanguages);
    emscripten::function("applyPlainFabricPreset", &afterAction<applyPlainFabricPreset>);
    emscripten::function("applyLaminatedPreset", &afterAction<applyLaminatedPreset>);
    emscripten::function("applyStyleSelection", &afterAction<applyStyleSelection>);
    emscripten::function("clearFields", &afterAction<clearFields>);
    emscripten::function("acceptsTypedText", &acceptsTypedText);
    emscripten::function("fieldLengthLimit", &lengthLimitOf);
    emscripten::function("normalizedNumberText", &normalizedText);
}

}  // namespace bagquote
