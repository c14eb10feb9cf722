#include "window/after_first_drawing.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace bagquote {
namespace {

// Watches the window's surface for its first exposure. A widget window draws while it handles
// that event, so an action queued from here runs after the drawing.
class FirstExposureWatch final : public QObject {
public:
    FirstExposureWatch(QWindow& surface, std::function<void()> action)
        : QObject(&surface), surface_(surface), action_(std::move(action)) {
        surface.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &surface_ && event->type() == QEvent::Expose && surface_.isExposed()) {
            surface_.removeEventFilter(this);
            QTimer::singleShot(0, &surface_, std::move(action_));
            deleteLater();
        }
        return false;
    }

private:
    QWindow& surface_;
    std::function<void()> action_;
};

}  // namespace

void callAfterFirstDrawing(QWidget& window, std::function<void()> action) {
    QWindow* surface = window.windowHandle();
    if (surface == nullptr || surface->isExposed()) {
        // Not on its way to a screen, or already drawn: nothing to wait for.
        QTimer::singleShot(0, &window, std::move(action));
        return;
    }
    new FirstExposureWatch(*surface, std::move(action));  // owned by the surface
}

}  // namespace bagquote
