/*
 * Turns each form control into text writes on the form; the style pick maps the style's text to an
 * item value by its place in the style list.
 */
#include "engine/form/form_actions.h"

#include <cstddef>
#include <string>

#include "engine/form/bag_styles.h"
#include "engine/form/form_defaults.h"

namespace bagquote {

void applyPlainFabricPreset(QuoteForm& form) {
    form.setText(TextField::printColorsFB, "1");
    form.setText(TextField::printColorsSide, "0");
    // On a new form these match the initial texts, so the press changes nothing.
    form.setText(TextField::quantity, "2000");
}

void applyLaminatedPreset(QuoteForm& form) {
    form.setText(TextField::printColorsFB, "5");
    form.setText(TextField::printColorsSide, "5");
    form.setText(TextField::quantity, "10000");
    form.setText(TextField::gsm, "80");
}

int selectedStyleItemValue(const QuoteForm& form) {
    const std::string style = form.styleText();
    for (std::size_t index = 0; index < kBagStylesInListOrder.size(); ++index) {
        // The texts are compared byte for byte; every item value is 0, so any listed style yields
        // 0.
        if (kBagStylesInListOrder[index] == style) return kStyleItemValues[index];
    }
    return -1;
}

void applyStyleSelection(QuoteForm& form) {
    form.setText(TextField::side, std::to_string(selectedStyleItemValue(form)));
    // Writing the side leaves the style as it is, so both fields get the same text.
    form.setText(TextField::printColorsSide, std::to_string(selectedStyleItemValue(form)));
}

void clearFields(QuoteForm& form) {
    for (const TextField field : {TextField::quantity, TextField::width, TextField::height,
                                  TextField::side, TextField::printColorsFB}) {
        form.setText(field, "");
    }
}

}  // namespace bagquote
