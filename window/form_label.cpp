/*
 * Paints a caption's text itself with drawFormText, in the widget's font and its palette's
 * WindowText colour. setText only stores the text and schedules a repaint through update().
 */
#include "window/form_label.h"

#include <QPainter>

#include "window/form_text.h"

namespace bagquote {

FormLabel::FormLabel(const QString& text, Qt::Alignment alignment, bool wordWrap, QWidget* parent)
    : QWidget(parent), text_(text), alignment_(alignment), wordWrap_(wordWrap) {}

void FormLabel::setText(const QString& text) {
    text_ = text;
    update();
}

void FormLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    drawFormText(painter, rect(), text_, font(), alignment_, wordWrap_);
}

}  // namespace bagquote
