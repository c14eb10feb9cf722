#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <Qt>

class QPainter;

namespace bagquote {

// Draws a caption or a note the way the form lays it out: every line one character height tall
// (whatever line spacing the substitute face asks for), each CR LF a line break, and, when asked,
// wrapped within the box's width. Leading blanks are kept.
void drawControlText(QPainter& painter, const QRect& box, const QString& text, const QFont& font,
                     Qt::Alignment alignment, bool wordWrap);

}  // namespace bagquote
