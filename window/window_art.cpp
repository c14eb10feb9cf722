#include "window/window_art.h"

#include <QDirIterator>

#include "window/form_table.h"
#include "window/qt_text.h"

namespace bagquote {

QIcon programIcon() {
    QIcon icon;
    // Every size of the hicolor theme, as installed for the desktop; one file per size.
    QDirIterator sizes(QStringLiteral(":/bagquote/icons/hicolor"), QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext()) {
        icon.addFile(sizes.next());
    }
    return icon;
}

QPixmap bagPicture(qreal devicePixelRatio) {
    QIcon densities;
    densities.addFile(toQString(kPictureResource), kPictureSize);
    densities.addFile(toQString(kPictureResourceDoubleDensity), kPictureSize * 2);
    return densities.pixmap(kPictureSize, devicePixelRatio);
}

}  // namespace bagquote
