#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace bagquote {

// The window's keys, watched on each control of the focus order before the control sees them:
// Tab and Shift+Tab walk the order with wrap-around; Enter clicks a focused push button and
// elsewhere moves on like Tab; an arrow key on a fabric radio button moves to the other one and
// selects it; Escape and F1 do nothing. Space is left to the controls.
class KeyboardNavigator final : public QObject {
    Q_OBJECT

public:
    KeyboardNavigator(const QList<QWidget*>& focusOrder, const QList<QAbstractButton*>& radioGroup,
                      QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(QWidget& widget, const QKeyEvent& key);
    void moveFocus(QWidget& from, int step);
    void moveInRadioGroup(QAbstractButton& from, int step);

    QList<QWidget*> focusOrder_;
    QList<QAbstractButton*> radioGroup_;
};

}  // namespace bagquote
