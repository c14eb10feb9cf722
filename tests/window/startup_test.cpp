// The window as it starts: values, focus, looks that can go wrong, and how it ends.

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "desktop/qt_text.h"
#include "layout/form_table.h"
#include "tests/support/state_wait.h"
#include "window/form/form_layout_qt.h"
#include "window_test_support.h"

using namespace bagquote;
using namespace bagquote::testing;

// Each test function gets a fresh window, shown and active, from ShownWindowTest::init, and loses
// it in cleanup, so no case sees another case's clicks, focus or recorded reports.
class StartupTest : public ShownWindowTest {
    Q_OBJECT

private slots:
    // One row per number field, keyed by the object name the form gives it; the expected texts are
    // those the window shows before anything is typed.
    void numberFieldsStartWithTheirInitialTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("quantity") << "数量"
                                  << "2000";
        QTest::newRow("width") << "宽"
                               << "30";
        QTest::newRow("height") << "长"
                                << "40";
        QTest::newRow("side") << "侧面"
                              << "8";
        QTest::newRow("gsm") << "克重"
                             << "80";
        QTest::newRow("cloth price") << "布价"
                                     << "12";
        QTest::newRow("front/back colours") << "正反面印刷"
                                            << "1";
        QTest::newRow("side colours") << "侧面印刷"
                                      << "0";
    }
    void numberFieldsStartWithTheirInitialTexts() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // The name goes through toUtf8 because fieldText takes a const char*, and control() turns
        // it back into a QString with fromUtf8 before searching the window's children.
        QCOMPARE(ui_->fieldText(name.toUtf8().constData()), text);
    }

    // The style box holds seven fixed entries and cannot be typed into; of the two fabric buttons
    // only 普通布料 starts checked, and 选择框1 starts clear.
    void choicesStartAsPlainFabricFirstStyleNoInvoice() {
        auto* styles = ui_->control<QComboBox>("组合框");
        QCOMPARE(styles->count(), 7);
        QCOMPARE(styles->currentText(), QStringLiteral("普通带手提带侧面"));
        QCOMPARE(styles->itemText(3), QStringLiteral("平口袋(打孔无手提无侧面）"));
        QVERIFY(!styles->isEditable());
        QVERIFY(ui_->control<QAbstractButton>("普通布料")->isChecked());
        QVERIFY(!ui_->control<QAbstractButton>("覆膜")->isChecked());
        QVERIFY(!ui_->control<QAbstractButton>("选择框1")->isChecked());
    }

    void enterAtStartQuotesTheInitialValues() {
        // Focus starts on 点我报价, so Return at start presses it; the one report must equal what a
        // quote of an untouched MemoryForm gives, which ties the window's starting values to the
        // in-memory form's.
        QCOMPARE(ui_->focusedName(), QStringLiteral("点我报价"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        MemoryForm initial;
        QCOMPARE(ui_->recorder.reports.size(), 1u);
        QCOMPARE(ui_->recorder.reports.at(0).text, quoteInMemory(initial).text);
        QCOMPARE(ui_->recorder.reports.at(0).title, std::string(kQuoteReportTitle));
    }

    void hiddenControlsStayHidden() {
        // 布价 and 标签7 exist as children but are never shown, while 标签8 is; isVisible is true only
        // once the window itself is shown, which init has done.
        QVERIFY(!ui_->field("布价")->isVisible());
        QVERIFY(!ui_->control("标签7")->isVisible());
        QVERIFY(ui_->control("标签8")->isVisible());
    }

    void escapeAndF1DoNothing() {
        // Each key goes both to the focused control and to the window itself, so neither a
        // control's handling nor a window shortcut may close the window, move focus or start a
        // quote.
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_F1}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QTest::keyClick(&ui_->window, key);
        }
        QVERIFY(ui_->window.isVisible());
        QCOMPARE(ui_->focusedName(), QStringLiteral("点我报价"));
        QVERIFY(ui_->recorder.reports.empty());
    }

    // Group-box children are placed relative to their box; the table gives client positions.
    void everyControlSitsAtItsClientPosition() {
        for (const ControlRow& row : controlRows()) {
            // mapTo adds up the offsets of every parent up to the window, so a control inside a
            // group box is compared by its client position; a name with no control fails with that
            // name.
            const QWidget* control = ui_->control(std::string(row.name).c_str());
            QVERIFY2(control != nullptr, std::string(row.name).c_str());
            const QRect placed(control->mapTo(&ui_->window, QPoint(0, 0)), control->size());
            QCOMPARE(placed, toQRect(row.clientGeometry));
        }
    }

    void outerSizeIsTabledAndResizingMovesNoControl() {
        QCOMPARE(ui_->window.frameGeometry().size(), toQSize(kWindowOuterSize));
        // Centred; the offscreen screen is narrower than the window, so only the top is checked.
        const QRect screen = ui_->window.screen()->geometry();
        // The top of a centred window is half of what the screen leaves over its height, e.g. a
        // 768-pixel-high screen gives (768 − 604) / 2 = 82.
        QCOMPARE(ui_->window.frameGeometry().top(), (screen.height() - 604) / 2);
        const QRect before = ui_->control("点我报价")->geometry();
        // Shrinking the window to 400×300 must leave the button where it was and the picture box
        // at 360×464: controls keep fixed places rather than following the window's size.
        ui_->window.resize(400, 300);
        QCOMPARE(ui_->control("点我报价")->geometry(), before);
        QCOMPARE(ui_->control("图片框1")->size(), QSize(360, 464));
    }

    void titleBarOffersMinimizeAndCloseButNoMaximize() {
        const Qt::WindowFlags flags = ui_->window.windowFlags();
        // Only the hints are read here; the title is fixed only at its start, at the separator
        // before the telephone number, and at its closing bracket.
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        const QString title = ui_->window.windowTitle();
        QVERIFY(title.startsWith(QStringLiteral("澄岚无纺布袋自动报价【问题咨询、下单QQ：")));
        QVERIFY(title.contains(QStringLiteral("  电话：")));
        QVERIFY(title.endsWith(QStringLiteral("】")));
        QVERIFY(!ui_->window.windowIcon().isNull());
    }

    void exitButtonEndsTheProgram() {
        // The spy counts exitRequested emissions; one click on 按钮1 must emit it once and hide the
        // window.
        QSignalSpy exitRequests(&ui_->window, &QuoteWindow::exitRequested);
        QTest::mouseClick(ui_->control("按钮1"), Qt::LeftButton);
        QCOMPARE(exitRequests.size(), 1);
        QVERIFY(!ui_->window.isVisible());
    }

    // A face missing on the system must fall back to one that draws Chinese.
    void everyFontDrawsChinese() {
        for (const ControlRow& row : controlRows()) {
            // Rows with a pixel size of 0 set no font of their own and are skipped; every other
            // control's font must hold a glyph for 报 and keep the table's pixel size even when its
            // named face was replaced.
            if (row.font.pixelSize == 0) {
                continue;
            }
            const QWidget* control = ui_->control(std::string(row.name).c_str());
            QVERIFY2(QFontMetrics(control->font()).inFontUcs4(U'报'),
                     std::string(row.name).c_str());
            QCOMPARE(control->font().pixelSize(), row.font.pixelSize);
        }
        QVERIFY(QFontInfo(ui_->field("数量")->font()).bold());
    }

    // The notes were laid out for faces whose ASCII characters take half a Chinese character's
    // width: the blanks under the download link and the wrapping of the notes count on it.
    void substituteFacesGiveAsciiHalfWidth() {
        // For two labels and a field, a space must be exactly half as wide as 报, and 1 and 8 must
        // be equally wide, so digits line up in columns.
        for (const char* name : {"标签10", "标签8", "数量"}) {
            const QFontMetrics metrics(ui_->control(name)->font());
            QCOMPARE(2 * metrics.horizontalAdvance(QLatin1Char(' ')),
                     metrics.horizontalAdvance(QStringLiteral("报")));
            QCOMPARE(metrics.horizontalAdvance(QLatin1Char('1')),
                     metrics.horizontalAdvance(QLatin1Char('8')));
        }
    }

    void styleListOpensBelowTheBoxTo160PixelsDeep() {
        auto* styles = ui_->control<QComboBox>("组合框");
        styles->showPopup();
        QWidget* opened = styles->view()->window();
        // The list opens as its own window, so the test waits until it is exposed before reading
        // its geometry.
        QVERIFY(QTest::qWaitForWindowExposed(opened, kStateWaitMs));
        const QPoint boxTop = styles->mapToGlobal(QPoint(0, 0));
        QCOMPARE(opened->geometry().top(), boxTop.y() + styles->height());
        // The list starts right under the box and its last pixel row ends 160 below the box's top,
        // so the depth counts from the top of the box; each row is 17 pixels high.
        QCOMPARE(opened->geometry().bottom() + 1, boxTop.y() + 160);
        QCOMPARE(styles->view()->visualRect(styles->model()->index(0, 0)).height(), 17);
        styles->hidePopup();
    }

    void pictureIsDrawnAtNaturalSizeAndCutByItsBox() {
        const auto* picture = ui_->control<QLabel>("图片框1");
        // The pixmap keeps its natural 362×474 inside a box of 360×464 with scaling off, so the
        // box cuts 2 pixels from its right and 10 from its bottom.
        QCOMPARE(picture->pixmap().deviceIndependentSize(), QSizeF(362, 474));
        QVERIFY(!picture->hasScaledContents());
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
