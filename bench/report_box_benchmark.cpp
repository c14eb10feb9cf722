// report_box_benchmark: how long a click on "点我报价" takes until the report box is shown and
// painted, with the program's own report box, loaded from its module at the first click as the
// program loads it. Runs on whatever platform Qt is given (offscreen, or xcb under Xvfb, where
// painting waits for the server's expose).
//
//   report_box_benchmark [CLICKS]        (200 unless given)
//
// Each click is a mouse press and release on the button; the box is closed as soon as it has
// painted, which ends the quote run and returns from the click.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/prices/built_in_price_book.h"
#include "window/link_opener.h"
#include "window/on_demand/on_demand_parts.h"
#include "window/quote_window.h"

namespace {

class NoLinkOpener final : public bagquote::LinkOpener {
public:
    bool open(const QString&) override { return false; }
};

// Notes when a message box is shown and when it first paints, then closes it.
class BoxWatcher final : public QObject {
public:
    explicit BoxWatcher(const QElapsedTimer& clock) : clock_(clock) {}

    qint64 shownAt = -1;
    qint64 paintedAt = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box == nullptr) {
            return false;
        }
        if (event->type() == QEvent::Show && shownAt < 0) {
            shownAt = clock_.nsecsElapsed();
            // Should no paint ever come, the run must still end.
            QTimer::singleShot(2000, box, &QMessageBox::accept);
        } else if (event->type() == QEvent::Paint && paintedAt < 0) {
            paintedAt = clock_.nsecsElapsed();
            QMetaObject::invokeMethod(box, &QMessageBox::accept, Qt::QueuedConnection);
        }
        return false;
    }

private:
    const QElapsedTimer& clock_;
};

struct Summary {
    double median;
    double p90;
    double worst;
};

Summary summarize(std::vector<double> millis) {
    std::sort(millis.begin(), millis.end());
    const auto at = [&](double fraction) {
        return millis.at(
            static_cast<std::size_t>(fraction * static_cast<double>(millis.size() - 1)));
    };
    return {at(0.5), at(0.9), millis.back()};
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    NoLinkOpener opener;
    bagquote::OnDemandParts parts(QStringLiteral(BAGQUOTE_MODULES_FOLDER));
    bagquote::QuoteWindow window(
        bagquote::builtInPriceBook(),
        [&parts](const bagquote::QuoteResult& result) { parts.showReportBox(result); }, opener);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fputs("report_box_benchmark: the window was never exposed\n", stderr);
        return 1;
    }
    QWidget* button = window.findChild<QWidget*>(QStringLiteral("点我报价"));

    QElapsedTimer clock;
    clock.start();
    std::vector<double> toShown;
    std::vector<double> toPainted;
    for (int click = 0; click < clicks; ++click) {
        BoxWatcher watcher(clock);
        application.installEventFilter(&watcher);
        const qint64 pressedAt = clock.nsecsElapsed();
        QTest::mouseClick(button, Qt::LeftButton);
        application.removeEventFilter(&watcher);
        if (watcher.shownAt < 0 || watcher.paintedAt < 0) {
            std::fprintf(stderr, "report_box_benchmark: click %d showed no painted box\n", click);
            return 1;
        }
        toShown.push_back(static_cast<double>(watcher.shownAt - pressedAt) / 1e6);
        toPainted.push_back(static_cast<double>(watcher.paintedAt - pressedAt) / 1e6);
        QCoreApplication::processEvents();  // as the event loop would between two clicks
    }
    std::printf("platform %s, %d clicks on 点我报价\n", qPrintable(QGuiApplication::platformName()),
                clicks);
    std::printf("first click, loading the box's module: shown %.2f ms, painted %.2f ms\n",
                toShown.front(), toPainted.front());
    if (clicks > 1) {
        // The clicks after it, as the program answers every later one.
        toShown.erase(toShown.begin());
        toPainted.erase(toPainted.begin());
    }
    const Summary shown = summarize(toShown);
    const Summary painted = summarize(toPainted);
    std::printf("click to box shown:   median %.2f ms, 90%% %.2f ms, worst %.2f ms\n", shown.median,
                shown.p90, shown.worst);
    std::printf("click to box painted: median %.2f ms, 90%% %.2f ms, worst %.2f ms\n",
                painted.median, painted.p90, painted.worst);
    return 0;
}
