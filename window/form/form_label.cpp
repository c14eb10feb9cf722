/*
 * Draws a label's text itself rather than through QLabel: text_ is painted by drawControlText in
 * the widget's font and WindowText colour, with the alignment and wrapping fixed at construction.
 * setFittedText picks a font size and then hands the text to setText, which schedules the repaint.
 */
#include "window/form/form_label.h"

#include <QFontMetrics>
#include <QPainter>

#include "window/form/control_text.h"

namespace bagquote {

FormLabel::FormLabel(const QString& text, Qt::Alignment alignment, bool wordWrap, QWidget* parent)
    : QWidget(parent), text_(text), alignment_(alignment), wordWrap_(wordWrap) {}

void FormLabel::setText(const QString& text) {
    text_ = text;
    update();
}

void FormLabel::setFittedText(const QString& text, int smallestPixelSize) {
    // The font is kept on the first fitting, so each later fit starts again from the full size
    // rather than from a font already shrunk for a longer text.
    if (!ownFont_) ownFont_ = font();
    QFont fitted = *ownFont_;
    // Shrinks one pixel at a time until the text fits the box or the smallest size is reached; for
    // example, a 16 px text too wide at 16 and 15 but not at 14 ends at 14.
    while (fitted.pixelSize() > smallestPixelSize &&
           QFontMetrics(fitted).horizontalAdvance(text) > width()) {
        fitted.setPixelSize(fitted.pixelSize() - 1);
    }
    setFont(fitted);
    setText(text);
}

void FormLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    drawControlText(painter, rect(), text_, font(), alignment_, wordWrap_);
}

}  // namespace bagquote
