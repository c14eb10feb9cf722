#include "window/form/preset_radio_button.h"

#include <QMouseEvent>

namespace bagquote {

PresetRadioButton::PresetRadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent) {
    // Not Qt's click focus: the press handler must run before the focus moves.
    setFocusPolicy(Qt::TabFocus);
}

void PresetRadioButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit leftButtonPressed();
        setFocus(Qt::MouseFocusReason);
    }
    QRadioButton::mousePressEvent(event);
}

}  // namespace bagquote
