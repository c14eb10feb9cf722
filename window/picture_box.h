#pragma once

#include <QLabel>

namespace bagquote {

// The box with the drawing of a bag, at its natural size from the top-left corner; what lies
// beyond the box is cut off. The drawing is decoded at the density of the screen the window is
// shown on, and only once the window is on its way to the screen: decoding takes a good part of a
// millisecond, which then overlaps the window system's mapping of the window instead of delaying
// it, and is still done before the window's first paint.
class PictureBox final : public QLabel {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void decodeForScreen();

    qreal decodedRatio_ = 0.0;
};

}  // namespace bagquote
