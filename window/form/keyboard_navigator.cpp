/*
 * Installs itself as the event filter of each control in the focus order and answers key presses
 * before the control sees them; returning true swallows the key. Tab walking and radio arrow keys
 * both go through stepThrough, which wraps around its list and skips null, hidden and disabled
 * entries. Both lists are copied in at construction, so only the controls given then are watched
 * and walked.
 */
#include "window/form/keyboard_navigator.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace bagquote {
namespace {

// Steps through a list from an index, wrapping around, to the first entry the test accepts.
template <typename T, typename Accept>
T* stepThrough(const QList<T*>& list, qsizetype from, int step, Accept accept) {
    const qsizetype count = list.size();
    // Offsets run up to count, so the starting entry is tried last and is returned only when no
    // other entry is accepted; an empty list skips the loop and gives nullptr.
    for (qsizetype offset = 1; offset <= count; ++offset) {
        // C++ keeps the sign of the dividend in %, so the second modulo brings negative steps back
        // into range: count 4, from 0, step -1 gives (-1 % 4 + 4) % 4 = 3.
        const qsizetype index = ((from + step * offset) % count + count) % count;
        if (T* candidate = list.at(index); candidate != nullptr && accept(*candidate)) {
            return candidate;
        }
    }
    return nullptr;
}

}  // namespace

KeyboardNavigator::KeyboardNavigator(const QList<QWidget*>& focusOrder,
                                     const QList<QAbstractButton*>& radioGroup, QObject* parent)
    : QObject(parent), focusOrder_(focusOrder), radioGroup_(radioGroup) {
    for (QWidget* widget : focusOrder_) {
        widget->installEventFilter(this);
    }
}

bool KeyboardNavigator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    // isWidgetType makes the cast to QWidget hold, and a KeyPress event is a QKeyEvent.
    return handleKey(*static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event));
}

bool KeyboardNavigator::handleKey(QWidget& widget, const QKeyEvent& key) {
    const bool withShift = key.modifiers() & Qt::ShiftModifier;
    switch (key.key()) {
        // Shift+Tab can arrive either as Tab with Shift held or as Backtab; both step backwards.
        case Qt::Key_Tab: moveFocus(widget, withShift ? -1 : 1); return true;
        case Qt::Key_Backtab: moveFocus(widget, -1); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (auto* button = qobject_cast<QPushButton*>(&widget)) {
                button->click();
            } else {
                moveFocus(widget, 1);
            }
            return true;
        case Qt::Key_Escape:
        // Returning true swallows Escape and F1, so neither the control nor the window acts on
        // them.
        case Qt::Key_F1: return true;
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
            if (auto* radio = qobject_cast<QAbstractButton*>(&widget);
                radio != nullptr && radioGroup_.contains(radio)) {
                const bool backwards = key.key() == Qt::Key_Left || key.key() == Qt::Key_Up;
                moveInRadioGroup(*radio, backwards ? -1 : 1);
                return true;
            }
            // An arrow key on any other control is passed on, so fields still move their cursor
            // with it.
            return false;
        default: return false;
    }
}

void KeyboardNavigator::moveFocus(QWidget& from, int step) {
    const qsizetype index = focusOrder_.indexOf(&from);
    QWidget* next = stepThrough(focusOrder_, index, step, [](const QWidget& candidate) {
        return candidate.isVisible() && candidate.isEnabled();
    });
    if (next != nullptr) {
        // The reason follows the direction, as Qt's own Tab handling gives it.
        next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
}

void KeyboardNavigator::moveInRadioGroup(QAbstractButton& from, int step) {
    const qsizetype index = radioGroup_.indexOf(&from);
    QAbstractButton* next = stepThrough(radioGroup_, index, step, [](const QAbstractButton& b) {
        return b.isVisible() && b.isEnabled();
    });
    if (next != nullptr) {
        next->setFocus(Qt::OtherFocusReason);
        // Focus moves before the check, so the selected radio button is also the focused one.
        next->setChecked(true);
    }
}

}  // namespace bagquote
