#pragma once

#include <QFont>
#include <QString>

#include <QWidget>
#include <optional>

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
    // Sets a text that must be read whole in the label's box: where it is wider than the box in
    // the label's own font, a smaller size of it is taken, down to `smallestPixelSize`.
    void setFittedText(const QString& text, int smallestPixelSize);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    std::optional<QFont> ownFont_;  // the font before any fitting
    Qt::Alignment alignment_;
    bool wordWrap_;
};

}  // namespace bagquote
