#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <Qt>

#include "layout/form_table.h"

namespace bagquote {

// The form table's plain types as Qt's: the one place the window converts them.

inline QRect toQRect(const Rect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

inline QSize toQSize(const Size& size) { return {size.width, size.height}; }

inline QColor toQColor(Argb colour) { return QColor::fromRgba(colour); }

inline Qt::Alignment toQtAlignment(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::leftMiddle: return Qt::AlignLeft | Qt::AlignVCenter;
        case TextAlignment::leftTop: return Qt::AlignLeft | Qt::AlignTop;
        case TextAlignment::centred: return Qt::AlignCenter;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

}  // namespace bagquote
