#include "window/form/picture_box.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>

#include <utility>

#include "window/window_art.h"

namespace bagquote {

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        earlyRatio_ = screen->devicePixelRatio();
    }
    earlyImage_ =
        std::async(std::launch::async, [ratio = earlyRatio_] { return bagPictureImage(ratio); });
}

// A child's show event comes before its window is mapped; the decoding is queued behind the
// mapping, and the window system's first expose comes after it.
void PictureBox::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    if (decodedRatio_ != devicePixelRatioF()) {
        QMetaObject::invokeMethod(this, &PictureBox::decodeForScreen, Qt::QueuedConnection);
    }
}

void PictureBox::decodeForScreen() {
    const qreal ratio = devicePixelRatioF();
    if (decodedRatio_ == ratio) return;
    QImage picture = earlyImage_.valid() ? earlyImage_.get() : QImage();
    if (earlyRatio_ != ratio || picture.isNull()) picture = bagPictureImage(ratio);
    setPixmap(QPixmap::fromImage(std::move(picture)));
    decodedRatio_ = ratio;
}

}  // namespace bagquote
