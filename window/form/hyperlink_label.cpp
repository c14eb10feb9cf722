/*
 * Paints a link's shown text in a colour taken from its hover and visited state, and opens its
 * target through the shared LinkOpener. Enter and leave events set the hover state. Each open sets
 * the visited state from its outcome, so a failed open clears it again. Every state change calls
 * update(), so paintEvent redraws with currentColour().
 */
#include "window/form/hyperlink_label.h"

#include <QMouseEvent>
#include <QPainter>

#include "window/form/control_text.h"
#include "window/form/form_layout_qt.h"
#include "window/link_opener.h"

namespace bagquote {

HyperlinkLabel::HyperlinkLabel(const QString& caption, const QString& target,
                               const LinkColours& colours, LinkOpener& opener, QWidget* parent)
    : QWidget(parent), caption_(caption), target_(target), colours_(colours), opener_(opener) {
    setCursor(Qt::PointingHandCursor);
    // Drawn on the window's face colour, so that it covers the blanks left for it in a note.
    setAutoFillBackground(true);
    setAttribute(Qt::WA_Hover);
}

QString HyperlinkLabel::shownText() const { return caption_.isEmpty() ? target_ : caption_; }

QColor HyperlinkLabel::currentColour() const {
    // Hover wins over visited, so a visited link under the cursor takes the hovered colour.
    if (hovered_) {
        return toQColor(colours_.hovered);
    }
    return toQColor(visited_ ? colours_.visited : colours_.normal);
}

void HyperlinkLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(currentColour());
    drawControlText(painter, rect(), shownText(), font(), Qt::AlignCenter, false);
}

void HyperlinkLabel::mousePressEvent(QMouseEvent* event) {
    // Other buttons get QWidget's handling; the left button opens at the press, without waiting
    // for the release.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    open();
}

void HyperlinkLabel::open() {
    // The opener's result is stored whether true or false.
    visited_ = opener_.open(target_);
    update();
}

void HyperlinkLabel::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QWidget::enterEvent(event);
}

void HyperlinkLabel::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QWidget::leaveEvent(event);
}

}  // namespace bagquote
