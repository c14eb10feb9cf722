#pragma once

#include <QString>
#include <QWidget>

namespace bagquote {

// A caption or a note of the form: text in the label's font and text colour, one character height
// per line, optionally word-wrapped. Takes no input.
class FormLabel final : public QWidget {
    Q_OBJECT

public:
    FormLabel(const QString& text, Qt::Alignment alignment, bool wordWrap,
              QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    Qt::Alignment alignment_;
    bool wordWrap_;
};

}  // namespace bagquote
