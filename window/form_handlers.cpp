/*
 * Writes fixed values into the quote form for the two fabric presets, the style list and the clear
 * button. Each write goes through QuoteForm::setText, so on a WindowQuoteForm it shows at once.
 */
#include "window/form_handlers.h"

#include <string>

#include "engine/quote_form.h"
#include "window/window_quote_form.h"

namespace bagquote {

void applyPlainFabricPreset(QuoteForm& form) {
    form.setText(TextField::printColorsFB, "1");
    form.setText(TextField::printColorsSide, "0");
    form.setText(TextField::quantity, "2000");
}

void applyLaminatedPreset(QuoteForm& form) {
    form.setText(TextField::printColorsFB, "5");
    form.setText(TextField::printColorsSide, "5");
    form.setText(TextField::quantity, "10000");
    // Only this preset writes gsm; the plain fabric preset leaves it as it is.
    form.setText(TextField::gsm, "80");
}

void applyStyleSelection(WindowQuoteForm& form) {
    // The selection is looked up afresh for each write.
    form.setText(TextField::side, std::to_string(form.styleItemValue(form.selectedStyleIndex())));
    form.setText(TextField::printColorsSide,
                 std::to_string(form.styleItemValue(form.selectedStyleIndex())));
}

// Fields not listed, such as gsm and printColorsSide, keep their text.
void clearFields(QuoteForm& form) {
    for (TextField field : {TextField::quantity, TextField::width, TextField::height,
                            TextField::side, TextField::printColorsFB}) {
        form.setText(field, "");
    }
}

}  // namespace bagquote
