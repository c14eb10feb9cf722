#pragma once

#include <QIcon>
#include <QPixmap>

namespace bagquote {

// The program's icon in every size drawn for it, so that each place and screen density gets one
// drawn for it rather than a scaled one.
QIcon programIcon();

// The picture box's image at its natural size in logical pixels, taken from the densest drawing
// the ratio needs: at a ratio of 2 every device pixel is drawn, not enlarged.
QPixmap bagPicture(qreal devicePixelRatio);

}  // namespace bagquote
