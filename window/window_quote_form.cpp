/*
 * Reads and writes the quote form straight through the window's controls: the text fields by their
 * TextField position in an array, the style list and three check buttons. Nothing is kept apart
 * from the controls, so every read gives what is shown now.
 */
#include "window/window_quote_form.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <cstddef>

#include "window/qt_text.h"

namespace bagquote {

WindowQuoteForm::WindowQuoteForm(const Controls& controls) : controls_(controls) {}

QLineEdit& WindowQuoteForm::field(TextField which) const {
    // at() checks the position against the array's size, so a TextField past its end throws
    // std::out_of_range.
    return *controls_.fields.at(static_cast<std::size_t>(which));
}

std::string WindowQuoteForm::text(TextField which) const { return toUtf8(field(which).text()); }

void WindowQuoteForm::setText(TextField which, std::string_view text) {
    field(which).setText(toQString(text));
}

std::string WindowQuoteForm::styleText() const {
    return toUtf8(controls_.styleList->currentText());
}

bool WindowQuoteForm::isChecked(Choice choice) const {
    switch (choice) {
        case Choice::plainFabric: return controls_.plainFabric->isChecked();
        case Choice::laminated: return controls_.laminated->isChecked();
        case Choice::invoice: return controls_.invoice->isChecked();
    }
    return false;
}

int WindowQuoteForm::selectedStyleIndex() const { return controls_.styleList->currentIndex(); }

int WindowQuoteForm::styleItemValue(int index) const {
    // Checked here because itemData outside the list gives an invalid QVariant, whose toInt of 0
    // could pass for an item value.
    if (index < 0 || index >= controls_.styleList->count()) {
        return -1;
    }
    return controls_.styleList->itemData(index).toInt();
}

}  // namespace bagquote
