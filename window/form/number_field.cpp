#include "window/form/number_field.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

#include "desktop/qt_text.h"
#include "engine/form/number_field_rules.h"

namespace bagquote {
namespace {

// A key that types text, as opposed to an editing key or a shortcut such as Ctrl+V.
bool typesText(const QKeyEvent& event) {
    if (event.text().isEmpty()) {
        return false;
    }
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const QString text = event.text();
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); });
}

QString numberCharactersOf(const QString& text) {
    QString kept;
    for (QChar c : text) {
        if (isNumberCharacter(c.unicode())) {
            kept.append(c);
        }
    }
    return kept;
}

}  // namespace

NumberField::NumberField(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

void NumberField::keyPressEvent(QKeyEvent* event) {
    if (typesText(*event) && numberCharactersOf(event->text()) != event->text()) {
        event->accept();  // dropped without a sound
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// Characters composed with an input method are typed characters too.
void NumberField::inputMethodEvent(QInputMethodEvent* event) {
    const QString kept = numberCharactersOf(event->commitString());
    if (kept == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void NumberField::focusOutEvent(QFocusEvent* event) {
    // A context menu of the field's own takes the focus only for a moment.
    if (event->reason() != Qt::PopupFocusReason) {
        normalize();
    }
    QLineEdit::focusOutEvent(event);
}

void NumberField::normalize() {
    const QString normalized = toQString(normalizedNumberText(toUtf8(text())));
    if (normalized == text()) {
        return;
    }
    const int selectionBegin = hasSelectedText() ? selectionStart() : cursorPosition();
    setText(normalized);
    setCursorPosition(std::min(selectionBegin, static_cast<int>(normalized.size())));
}

}  // namespace bagquote
