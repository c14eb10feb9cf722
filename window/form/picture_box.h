#pragma once

#include <QImage>
#include <QLabel>

#include <future>

namespace bagquote {

// The box with the drawing of a bag, at its natural size from the top-left corner; what lies
// beyond the box is cut off. Decoding takes a few milliseconds, so it starts on another thread as
// the box is made, for the density of the primary screen, while the rest of the window is built;
// the image is taken once the window is on its way to the screen, before its first paint. A
// window shown on a screen of another density decodes again for it.
class PictureBox final : public QLabel {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void decodeForScreen();

    qreal decodedRatio_ = 0.0;
    qreal earlyRatio_ = 1.0;
    std::future<QImage> earlyImage_;  // decoded for earlyRatio_
};

}  // namespace bagquote
