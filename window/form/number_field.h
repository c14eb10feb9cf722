#pragma once

#include <QLineEdit>

namespace bagquote {

// A one-line field for a number. Typed characters other than digits, "-" and "." are dropped;
// pasted text is taken as it is. Leaving the field tidies its text (normalizedNumberText).
class NumberField final : public QLineEdit {
    Q_OBJECT

public:
    explicit NumberField(const QString& text, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void normalize();
};

}  // namespace bagquote
