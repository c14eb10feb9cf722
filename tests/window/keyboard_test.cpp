// Tab, Shift+Tab and Enter through the focus order.

#include <QTest>

#include "window_test_support.h"

using namespace bagquote;
using namespace bagquote::testing;

namespace {

// The 14 names in Tab order; the tests start with focus on 点我报价, the first entry.
const QStringList kExpectedFocusOrder{
    "点我报价", "数量", "宽",     "长",       "侧面", "克重",  "正反面印刷",
    "侧面印刷", "清除", "组合框", "普通布料", "覆膜", "按钮1", "选择框1",
};

// Keys go to whichever widget holds focus now, so each press follows the focus the previous press
// moved.
void pressOnFocused(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

}  // namespace

class KeyboardTest : public ShownWindowTest {
    Q_OBJECT

private slots:
    void tabWalksTheFocusOrderAndWraps() {
        QStringList visited{ui_->focusedName()};
        // 14 presses from 点我报价 pass each of the other 13 names once and the last press wraps back,
        // so 15 names are collected.
        for (qsizetype step = 0; step < kExpectedFocusOrder.size(); ++step) {
            pressOnFocused(Qt::Key_Tab);
            visited.append(ui_->focusedName());
        }
        QCOMPARE(visited, kExpectedFocusOrder + QStringList{"点我报价"});
    }

    void shiftTabWalksBackwardsAndWraps() {
        QStringList visited{ui_->focusedName()};
        for (qsizetype step = 0; step < kExpectedFocusOrder.size(); ++step) {
            pressOnFocused(Qt::Key_Backtab, Qt::ShiftModifier);
            visited.append(ui_->focusedName());
        }
        QStringList expected = kExpectedFocusOrder;
        // Reversing all but the first entry gives the backward walk: 点我报价, 选择框1, 按钮1, 覆膜 … down to
        // 数量, then the wrap back to 点我报价.
        std::reverse(expected.begin() + 1, expected.end());
        QCOMPARE(visited, expected + QStringList{"点我报价"});
    }

    void tabWithShiftModifierGoesBack() {
        // Tab with Shift held goes backwards like Backtab, so from 点我报价 it wraps to 选择框1.
        pressOnFocused(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(ui_->focusedName(), QStringLiteral("选择框1"));
    }

    // Each row gives the control Enter is pressed on and the control that must get focus; the last
    // row checks the wrap from 选择框1 to 点我报价.
    void enterElsewhereThanOnAButtonMovesOnLikeTab_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("field") << "数量"
                               << "宽";
        QTest::newRow("last field") << "侧面印刷"
                                    << "清除";
        QTest::newRow("style list") << "组合框"
                                    << "普通布料";
        QTest::newRow("radio button") << "覆膜"
                                      << "按钮1";
        QTest::newRow("check box, wrapping") << "选择框1"
                                             << "点我报价";
    }
    void enterElsewhereThanOnAButtonMovesOnLikeTab() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        ui_->control(from.toUtf8().constData())->setFocus(Qt::TabFocusReason);
        pressOnFocused(Qt::Key_Return);
        QCOMPARE(ui_->focusedName(), to);
        // Enter here must neither produce a quote report nor close the window.
        QVERIFY(ui_->recorder.reports.empty());
        QVERIFY(ui_->window.isVisible());
    }

    void enterOnClearButtonClears() {
        ui_->field("侧面印刷")->setFocus(Qt::TabFocusReason);
        // Key_Enter is used here instead of Return; the first press only moves from 侧面印刷 to 清除,
        // the second presses the button.
        pressOnFocused(Qt::Key_Enter);
        QCOMPARE(ui_->focusedName(), QStringLiteral("清除"));
        pressOnFocused(Qt::Key_Enter);
        // An emptied 数量 shows the clear ran, and focus stays on 清除 afterwards.
        QCOMPARE(ui_->fieldText("数量"), QString());
        QCOMPARE(ui_->focusedName(), QStringLiteral("清除"));
    }

    void spaceOnTheQuoteButtonQuotes() {
        // Focus starts on 点我报价, so Space presses that button and exactly one report is recorded.
        pressOnFocused(Qt::Key_Space);
        QCOMPARE(ui_->recorder.reports.size(), 1u);
    }

    void spaceTogglesTheInvoiceBox() {
        // Each Space on 选择框1 flips its checked state, so two presses return it to unchecked.
        ui_->control("选择框1")->setFocus(Qt::TabFocusReason);
        pressOnFocused(Qt::Key_Space);
        QVERIFY(ui_->control<QAbstractButton>("选择框1")->isChecked());
        pressOnFocused(Qt::Key_Space);
        QVERIFY(!ui_->control<QAbstractButton>("选择框1")->isChecked());
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
