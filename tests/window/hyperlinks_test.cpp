// The four links: opened on the left-button press, coloured by hover, visited and normal.

#include <QTest>

#include "desktop/qt_text.h"
#include "tests/support/state_wait.h"
#include "window/contact_details.h"
#include "window/form/hyperlink_label.h"
#include "window_test_support.h"

using namespace bagquote;
using namespace bagquote::testing;

// The fixture's ui_ hands out controls by object name and holds a fake opener whose opened list
// records every target it was asked for and whose succeeds switch decides whether an attempt
// works.
class HyperlinksTest : public ShownWindowTest {
    Q_OBJECT

private slots:
    // Each row holds the label's object name, the text it shows, the target given to the opener,
    // then its normal, visited and hovered colours; the shop row shows its own text instead of its
    // address, turns red (255, 0, 0) once visited and maroon on hover, where the other three turn
    // maroon once visited and (51, 153, 255) on hover.
    void links_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QColor>("normal");
        QTest::addColumn<QColor>("visited");
        QTest::addColumn<QColor>("hovered");
        const QColor blue(0, 0, 255);
        const QColor maroon(128, 0, 0);
        QTest::newRow("shop") << "超级链接框1"
                              << "淘宝直营店" << toQString(kShopUrl) << blue << QColor(255, 0, 0)
                              << maroon;
        QTest::newRow("chat") << "超级链接框2" << toQString(kChatLinkNumber)
                              << toQString(kChatLinkTarget) << blue << maroon
                              << QColor(51, 153, 255);
        QTest::newRow("home page")
            << "超级链接框3" << toQString(kHomePageUrl) << toQString(kHomePageUrl) << blue << maroon
            << QColor(51, 153, 255);
        QTest::newRow("download page")
            << "超级链接框4" << toQString(kDownloadPageUrl) << toQString(kDownloadPageUrl) << blue
            << maroon << QColor(51, 153, 255);
    }

    void links() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(QString, target);
        QFETCH(QColor, normal);
        QFETCH(QColor, visited);
        QFETCH(QColor, hovered);
        // control takes a const char*, so the Chinese object name is passed as UTF-8 bytes.
        auto* link = ui_->control<HyperlinkLabel>(name.toUtf8().constData());
        QVERIFY(link != nullptr);
        QCOMPARE(link->shownText(), shown);
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(link->focusPolicy(), Qt::NoFocus);
        QCOMPARE(link->currentColour(), normal);

        // Opened on the press, before any release.
        QTest::mousePress(link, Qt::LeftButton);
        // The opener already holds exactly this one target and the link is marked visited while
        // the button is still down.
        QCOMPARE(ui_->opener.opened, QStringList{target});
        QVERIFY(link->isVisited());
        QTest::mouseRelease(link, Qt::LeftButton);
        // The release must not open the target a second time, so the count stays at 1.
        QCOMPARE(ui_->opener.opened.size(), 1);

        QTest::mouseMove(link);
        // Hover comes from the enter and leave events the move produces, so it is checked through
        // the waiting verify rather than at once.
        BAGQUOTE_TRY_VERIFY(link->isHovered());
        QCOMPARE(link->currentColour(), hovered);
        // Point (5, 5) of the window lies off the link; the colour then drops to the visited one,
        // not the normal one, because the press set the mark.
        QTest::mouseMove(&ui_->window, QPoint(5, 5));
        BAGQUOTE_TRY_VERIFY(!link->isHovered());
        QCOMPARE(link->currentColour(), visited);

        // A failed attempt clears the mark.
        ui_->opener.succeeds = false;
        // The failing opener is still asked (count 2), but the attempt clears the visited mark the
        // first press set.
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(ui_->opener.opened.size(), 2);
        QVERIFY(!link->isVisited());
    }

    // A failure on the very first click leaves no mark, so 超级链接框3 keeps the normal blue.
    void failedFirstAttemptLeavesLinkUnvisited() {
        ui_->opener.succeeds = false;
        auto* link = ui_->control<HyperlinkLabel>("超级链接框3");
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(ui_->opener.opened.size(), 1);
        QVERIFY(!link->isVisited());
        QCOMPARE(link->currentColour(), QColor(0, 0, 255));
    }

    void otherMouseButtonsOpenNothing() {
        QTest::mouseClick(ui_->control("超级链接框4"), Qt::RightButton);
        QTest::mouseClick(ui_->control("超级链接框4"), Qt::MiddleButton);
        // Right and middle clicks on 超级链接框4 never reach the opener.
        QVERIFY(ui_->opener.opened.isEmpty());
    }
};

QTEST_MAIN(HyperlinksTest)
#include "hyperlinks_test.moc"
