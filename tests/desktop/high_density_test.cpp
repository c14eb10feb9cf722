// The window on a screen of double density (run with QT_SCALE_FACTOR=2): the picture and the icon
// come from drawings made for it, and the picture reaches the screen pixel for pixel.

#include <QLabel>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>

#include "layout/form_table.h"
#include "window/form/form_layout_qt.h"
#include "window/window_art.h"
#include "window_test_support.h"

using namespace bagquote;
using namespace bagquote::testing;

class HighDensityTest : public ShownWindowTest {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(qApp->devicePixelRatio() == 2.0, "run with QT_SCALE_FACTOR=2"); }
    // The form's geometry is in logical pixels: on this screen every control covers twice as many
    // device pixels each way, at the same place.
    void everyControlKeepsItsLogicalGeometry() {
        QCOMPARE(ui_->window.devicePixelRatioF(), 2.0);
        for (const ControlRow& row : controlRows()) {
            const QWidget* control = ui_->control(std::string(row.name).c_str());
            QVERIFY2(control != nullptr, std::string(row.name).c_str());
            const QRect placed(control->mapTo(&ui_->window, QPoint(0, 0)), control->size());
            QCOMPARE(placed, toQRect(row.clientGeometry));
        }
        QCOMPARE(ui_->window.frameGeometry().size(), toQSize(kWindowOuterSize));
    }

    // Never enlarged: past the densest drawing the picture keeps that drawing's pixels.
    void pictureTakesTheDrawingTheRatioNeeds_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("1") << 1.0 << QSize(362, 474);
        QTest::newRow("1.5, from the double drawing") << 1.5 << QSize(543, 711);
        QTest::newRow("2") << 2.0 << QSize(724, 948);
        QTest::newRow("3, not enlarged") << 3.0 << QSize(724, 948);
    }
    void pictureTakesTheDrawingTheRatioNeeds() {
        QFETCH(qreal, ratio);
        QFETCH(QSize, pixels);
        const QPixmap picture = bagPicture(ratio);
        QCOMPARE(picture.size(), pixels);
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(toQSize(kPictureSize)));
    }

    void pictureBoxReachesTheScreenPixelForPixel() {
        const QWidget* box = ui_->control("图片框1");
        const QImage shot = ui_->window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), ui_->window.size() * 2);
        const QRect boxPixels(box->mapTo(&ui_->window, QPoint(0, 0)) * 2, box->size() * 2);
        const QImage drawn = QImage(QStringLiteral(":/bagquote/bag_picture@2x.jpg"))
                                 .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.copy(boxPixels), drawn.copy(QRect(QPoint(0, 0), boxPixels.size())));
    }

    void iconHasADrawingForEverySizeAWindowShows() {
        QList<QSize> sizes = programIcon().availableSizes();
        std::sort(sizes.begin(), sizes.end(),
                  [](QSize left, QSize right) { return left.width() < right.width(); });
        QList<QSize> expected;
        for (const int size : {BAGQUOTE_WINDOW_ICON_SIZES}) {
            expected.append(QSize(size, size));
        }
        QCOMPARE(sizes, expected);
        QCOMPARE(ui_->window.windowIcon().pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
    }
};

QTEST_MAIN(HighDensityTest)
#include "high_density_test.moc"
