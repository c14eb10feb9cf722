#include "window/picture_box.h"

#include <QMetaObject>

#include "window/window_art.h"

namespace bagquote {

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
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
    if (decodedRatio_ != ratio) {
        setPixmap(bagPicture(ratio));
        decodedRatio_ = ratio;
    }
}

}  // namespace bagquote
