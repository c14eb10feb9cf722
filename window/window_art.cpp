#include "window/window_art.h"

#include <QDirIterator>
#include <QImageReader>

#include <algorithm>
#include <string_view>

#include "desktop/qt_text.h"
#include "layout/form_table.h"

namespace bagquote {
namespace {

// The picture box's JPEG, also drawn at double density.
constexpr std::string_view kPictureResource = ":/bagquote/bag_picture.jpg";
constexpr std::string_view kPictureResourceDoubleDensity = ":/bagquote/bag_picture@2x.jpg";

}  // namespace

QList<QImage> programIconImages() {
    QList<QImage> images;
    // The sizes of the hicolor theme that a window shows, as embedded; one file per size.
    QDirIterator sizes(QStringLiteral(":/bagquote/icons/hicolor"), QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext()) {
        // Read as the PNG it is: a reader left to guess the format first loads and asks every
        // image plugin installed.
        QImageReader reader(sizes.next(), "png");
        reader.setAutoDetectImageFormat(false);
        images.append(reader.read());
    }
    return images;
}

QIcon programIconOf(const QList<QImage>& images) {
    QIcon icon;
    for (const QImage& image : images) icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

QIcon programIcon() { return programIconOf(programIconImages()); }

// Only the drawing that is shown is decoded (a QIcon of both would decode both). Between the two
// densities the double drawing is scaled down to the ratio.
QImage bagPictureImage(qreal devicePixelRatio) {
    if (devicePixelRatio <= 1.0) {
        return QImage(toQString(kPictureResource));
    }
    QImage picture(toQString(kPictureResourceDoubleDensity));
    const qreal ratio = std::min(devicePixelRatio, 2.0);
    if (ratio < 2.0) {
        const QSize pixels(qRound(kPictureSize.width * ratio), qRound(kPictureSize.height * ratio));
        picture = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QPixmap bagPicture(qreal devicePixelRatio) {
    return QPixmap::fromImage(bagPictureImage(devicePixelRatio));
}

}  // namespace bagquote
