// A quote run from the quote button: the report it shows and the fields it writes back.

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <cstddef>

#include "desktop/qt_text.h"
#include "engine/form/bag_styles.h"
#include "engine/prices/built_in_price_book.h"
#include "tests/support/state_wait.h"
#include "window/desktop_link_opener.h"
#include "window/report_box/report_box.h"
#include "window_test_support.h"

using namespace bagquote;
using namespace bagquote::testing;

// Each slot builds its own window. Expected reports come from quoteInMemory on a MemoryForm set to
// the same choices, so the window's output is compared with a run that touches no widgets.
class QuoteButtonTest : public ModalGuardedTest {
    Q_OBJECT

private slots:
    // Each row pairs a choice with one field the run is expected to correct and the text it must
    // hold afterwards; correctedField is looked up by object name.
    void clickQuotesTheLiveFieldsAndWritesCorrectionsBack_data() {
        QTest::addColumn<int>("styleIndex");
        QTest::addColumn<bool>("laminated");
        QTest::addColumn<bool>("invoice");
        QTest::addColumn<QString>("correctedField");
        QTest::addColumn<QString>("correctedText");
        QTest::newRow("initial values") << 0 << false << false << "侧面"
                                        << "8";
        QTest::newRow("style without sides zeroes the side") << 1 << false << true << "侧面"
                                                             << "0";
        QTest::newRow("flour bag prints four colours") << 5 << false << false << "正反面印刷"
                                                       << "4";
        QTest::newRow("laminated sets the hidden cloth price") << 0 << true << false << "布价"
                                                               << "11.1";
    }
    void clickQuotesTheLiveFieldsAndWritesCorrectionsBack() {
        QFETCH(int, styleIndex);
        QFETCH(bool, laminated);
        QFETCH(bool, invoice);
        QFETCH(QString, correctedField);
        QFETCH(QString, correctedText);
        WindowUnderTest ui;
        QVERIFY(ui.showActive());
        // Set without the handlers of a pick or a press, so only the run writes fields.
        ui.control<QComboBox>("组合框")->setCurrentIndex(styleIndex);
        ui.control<QAbstractButton>(laminated ? "覆膜" : "普通布料")->setChecked(true);
        ui.control<QAbstractButton>("选择框1")->setChecked(invoice);
        MemoryForm expected;
        // The style text is taken from kBagStylesInListOrder at the combo box's index, so the two
        // must list styles in the same order.
        expected.setStyleText(kBagStylesInListOrder.at(static_cast<std::size_t>(styleIndex)));
        expected.setChecked(Choice::plainFabric, !laminated);
        expected.setChecked(Choice::laminated, laminated);
        expected.setChecked(Choice::invoice, invoice);
        // The expected report is computed before the click, from a form no correction has touched;
        // the window must reach the same report and the same corrections.
        const ReportRecorder::Report expectedReport = quoteInMemory(expected);

        QTest::mouseClick(ui.control("点我报价"), Qt::LeftButton);

        QCOMPARE(ui.recorder.reports.size(), 1u);
        QCOMPARE(ui.recorder.reports.at(0).title, expectedReport.title);
        QCOMPARE(ui.recorder.reports.at(0).text, expectedReport.text);
        // Every shown number field must end equal to the in-memory form after its run, not only
        // the corrected one.
        for (const NumberFieldName& shown : kNumberFields) {
            QCOMPARE(ui.fieldText(shown.name), toQString(expected.text(shown.field)));
        }
        QCOMPARE(ui.fieldText(correctedField.toUtf8().constData()), correctedText);
        // 布价 stays hidden even when the run writes into it.
        QVERIFY(!ui.field("布价")->isVisible());
    }

    // The click moves the focus on the press, so the field being left is tidied before the run.
    void clickAfterPastingFullWidthDigitsQuotesTheFoldedNumber() {
        WindowUnderTest ui;
        QVERIFY(ui.showActive());
        QLineEdit* quantity = ui.field("数量");
        quantity->setFocus(Qt::TabFocusReason);
        quantity->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("５０００"));
        QTest::keyClick(quantity, Qt::Key_V, Qt::ControlModifier);

        QTest::mouseClick(ui.control("点我报价"), Qt::LeftButton);

        MemoryForm expected;
        expected.setText(TextField::quantity, "5000");
        // Both the field and the report carry 5000, so the folding happened before the run read
        // the quantity, not only on screen.
        QCOMPARE(ui.fieldText("数量"), QStringLiteral("5000"));
        QCOMPARE(ui.recorder.reports.size(), 1u);
        QCOMPARE(ui.recorder.reports.at(0).text, quoteInMemory(expected).text);
    }

    void pressOnLaminatedReleasedElsewhereStillQuotesPlainFabric() {
        WindowUnderTest ui;
        QVERIFY(ui.showActive());
        QWidget* laminated = ui.control("覆膜");
        QTest::mousePress(laminated, Qt::LeftButton);
        // Releasing at (-30,-30), outside the button, cancels the click, so 覆膜 never becomes
        // checked and its handler never runs.
        QTest::mouseRelease(laminated, Qt::LeftButton, {}, QPoint(-30, -30));
        QTest::mouseClick(ui.control("点我报价"), Qt::LeftButton);

        MemoryForm expected;  // plain fabric, with the laminated preset's fields
        expected.setText(TextField::printColorsFB, "5");
        expected.setText(TextField::printColorsSide, "5");
        expected.setText(TextField::quantity, "10000");
        QCOMPARE(ui.recorder.reports.size(), 1u);
        QCOMPARE(ui.recorder.reports.at(0).text, quoteInMemory(expected).text);
        QCOMPARE(ui.fieldText("布价"), QStringLiteral("12"));
    }

    // Tabbing through the side colours empties its "0"; the price reads it as 0 all the same.
    void emptiedSideColoursLeaveThePriceAsItWas() {
        WindowUnderTest ui;
        QVERIFY(ui.showActive());
        ui.field("侧面印刷")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ui.field("侧面印刷"), Qt::Key_Tab);
        QCOMPARE(ui.fieldText("侧面印刷"), QString());
        QTest::mouseClick(ui.control("点我报价"), Qt::LeftButton);

        MemoryForm initial;
        const std::string initialReport = quoteInMemory(initial).text;
        QCOMPARE(ui.recorder.reports.size(), 1u);
        const std::string& report = ui.recorder.reports.at(0).text;
        // Only the text before the first \r is compared with the initial report. The rest may
        // differ, and the find below checks that the side-colour wording is still there.
        const auto firstLine = [](const std::string& text) {
            return text.substr(0, text.find('\r'));
        };
        QCOMPARE(firstLine(report), firstLine(initialReport));
        QVERIFY(report.find("侧面印刷色。") != std::string::npos);
    }

    // The real report box is used instead of the recorder. A timer polls for it, because the click
    // does not return until the box's modal loop ends.
    void reportOpensInAModalMessageBoxAndCloses() {
        FakeLinkOpener opener;
        QuoteWindow window(
            builtInPriceBook(),
            [](const QuoteResult& result) { showSavingReportBox(result, nullptr, {}); }, opener);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kStateWaitMs));

        QString title;
        QString text;
        // Each starting value differs from the expected one, so a box that was never seen cannot
        // pass the checks by default.
        QMessageBox::Icon icon = QMessageBox::Warning;
        QMessageBox::StandardButtons buttons;
        Qt::WindowModality modality = Qt::NonModal;
        Qt::TextInteractionFlags interaction;
        bool seen = false;
        const auto inspectAndClose = [&] {
            // Returns false until a QMessageBox is the active modal widget, so polls made before
            // it appears do nothing.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return false;
            }
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            modality = box->windowModality();
            interaction = box->textInteractionFlags();
            seen = true;
            // Clicking Ok ends the box's modal loop, which lets the mouseClick below return.
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            return true;
        };
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&] {
            if (inspectAndClose()) {
                poll.stop();
            }
        });
        poll.start();

        QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("点我报价")), Qt::LeftButton);

        QVERIFY(seen);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(title, QStringLiteral("系统为您计算的单价为："));
        MemoryForm initial;
        QString expected = toQString(quoteInMemory(initial).text);
        // The box shows \n where the report has \r\n, so the expected text is converted before the
        // comparison.
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(text, expected);
        // The price line keeps its 21 leading spaces in the box's text.
        QVERIFY(text.startsWith(QString(21, QLatin1Char(' ')) + QStringLiteral("单  价  为：")));
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(modality, Qt::ApplicationModal);
        QVERIFY(interaction.testFlag(Qt::TextSelectableByMouse));
        QVERIFY(interaction.testFlag(Qt::TextSelectableByKeyboard));
    }
};

QTEST_MAIN(QuoteButtonTest)
#include "quote_button_test.moc"
