/*
 * Maps the QuoteForm interface onto the window's Qt controls: each call finds its control by id in
 * ControlsById and converts between QString and UTF-8 std::string, so reads and writes go straight
 * to what is on screen.
 */
#include "window/form/window_quote_form.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "desktop/qt_text.h"

namespace bagquote {
namespace {

ControlId controlOf(Choice choice) {
    switch (choice) {
        case Choice::plainFabric: return ControlId::plainFabric;
        case Choice::laminated: return ControlId::laminated;
        case Choice::invoice: return ControlId::invoice;
    }
    // Reached only for a value outside the listed cases, which falls back to the invoice control.
    return ControlId::invoice;
}

}  // namespace

std::string WindowQuoteForm::text(TextField field) const {
    return toUtf8(controls_.get<QLineEdit>(controlOf(field)).text());
}

void WindowQuoteForm::setText(TextField field, std::string_view text) {
    controls_.get<QLineEdit>(controlOf(field)).setText(toQString(text));
}

std::string WindowQuoteForm::styleText() const {
    return toUtf8(controls_.get<QComboBox>(ControlId::styleList).currentText());
}

// Each choice is a checkable button, read at the moment of the call.
bool WindowQuoteForm::isChecked(Choice choice) const {
    return controls_.get<QAbstractButton>(controlOf(choice)).isChecked();
}

}  // namespace bagquote
