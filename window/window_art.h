#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>

namespace bagquote {

// The program's icon in every size a window shows it at (title bar, task switcher, up to double
// density), each drawn for its size rather than scaled.
QIcon programIcon();
// The same as images, one a size, which any thread may decode; programIconOf makes the icon.
QList<QImage> programIconImages();
QIcon programIconOf(const QList<QImage>& images);

// The picture box's image at its natural size in logical pixels, taken from the densest drawing
// the ratio needs: at a ratio of 2 every device pixel is drawn, not enlarged.
QPixmap bagPicture(qreal devicePixelRatio);
// The same as an image, which any thread may decode.
QImage bagPictureImage(qreal devicePixelRatio);

}  // namespace bagquote
