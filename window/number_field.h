#pragma once

#include <QLineEdit>

#include <string>
#include <string_view>

namespace bagquote {

// What a number field shows once the focus has left it: the number its text starts with, written
// the way the quote writes numbers, and nothing for zero or no number at all.
std::string normalizedNumberText(std::string_view text);

// Whether a typed character may go into a number field: digits, "-" and ".".
bool isNumberCharacter(QChar character);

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
