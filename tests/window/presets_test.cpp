// Field writes from the fabric presets, the style list and the clear button.

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include "tests/support/state_wait.h"
#include "window_test_support.h"

using namespace bagquote;
using namespace bagquote::testing;

namespace {

// Gives a point 40 pixels beyond the widget's bottom-right corner in its own coordinates, so a
// release there falls off it; for a 100 by 30 button that is (140, 70).
QPoint outside(const QWidget& widget) { return QPoint(widget.width() + 40, widget.height() + 40); }

}  // namespace

class PresetsTest : public ShownWindowTest {
    Q_OBJECT

private slots:
    // The press and the release are sent one at a time, unlike the clicks in the later slots, so
    // that this slot and the one where the release lands off the button differ only in where the
    // button is let go.
    void laminatedPressPresetsColoursQuantityAndWeight() {
        QWidget* laminated = ui_->control("覆膜");
        QTest::mousePress(laminated, Qt::LeftButton);
        QTest::mouseRelease(laminated, Qt::LeftButton);

        // The laminated preset writes seven fields: both printing counts 5, quantity 10000, weight
        // 80, width 30, length 40 and side 8.
        QCOMPARE(ui_->fieldText("正反面印刷"), QStringLiteral("5"));
        QCOMPARE(ui_->fieldText("侧面印刷"), QStringLiteral("5"));
        QCOMPARE(ui_->fieldText("数量"), QStringLiteral("10000"));
        QCOMPARE(ui_->fieldText("克重"), QStringLiteral("80"));
        QCOMPARE(ui_->fieldText("宽"), QStringLiteral("30"));
        QCOMPARE(ui_->fieldText("长"), QStringLiteral("40"));
        QCOMPARE(ui_->fieldText("侧面"), QStringLiteral("8"));
        QVERIFY(ui_->control<QAbstractButton>("覆膜")->isChecked());
        QVERIFY(!ui_->control<QAbstractButton>("普通布料")->isChecked());
    }

    void plainPressAfterLaminatedKeepsTheTypedWeight() {
        QTest::mouseClick(ui_->control("覆膜"), Qt::LeftButton);
        // The field is cleared first because keyClicks types into whatever text is already there,
        // which here is the weight the laminated preset just wrote.
        ui_->field("克重")->clear();
        QTest::keyClicks(ui_->field("克重"), "95");
        QTest::mouseClick(ui_->control("普通布料"), Qt::LeftButton);

        // The plain preset writes its printing counts and quantity, and the typed 95 survives
        // because this preset does not write the weight.
        QCOMPARE(ui_->fieldText("正反面印刷"), QStringLiteral("1"));
        QCOMPARE(ui_->fieldText("侧面印刷"), QStringLiteral("0"));
        QCOMPARE(ui_->fieldText("数量"), QStringLiteral("2000"));
        QCOMPARE(ui_->fieldText("克重"), QStringLiteral("95"));
        QVERIFY(ui_->control<QAbstractButton>("普通布料")->isChecked());
    }

    // A release 40 pixels past the button still writes the laminated preset, so the preset must be
    // written on the press, while the selection stays on plain fabric because a release off the
    // button completes no click.
    void pressReleasedElsewhereWritesPresetButKeepsSelection() {
        QWidget* laminated = ui_->control("覆膜");
        QTest::mousePress(laminated, Qt::LeftButton);
        QTest::mouseRelease(laminated, Qt::LeftButton, {}, outside(*laminated));

        QCOMPARE(ui_->fieldText("数量"), QStringLiteral("10000"));
        QCOMPARE(ui_->fieldText("正反面印刷"), QStringLiteral("5"));
        QVERIFY(ui_->control<QAbstractButton>("普通布料")->isChecked());
        QVERIFY(!ui_->control<QAbstractButton>("覆膜")->isChecked());
    }

    void pressOnTheSelectedButtonWritesItsPresetAgain() {
        ui_->field("数量")->clear();
        QTest::keyClicks(ui_->field("数量"), "300");
        // The button is already checked, yet the typed 300 becomes 2000, so the preset is written
        // on every left press and not only when the selection changes.
        QTest::mouseClick(ui_->control("普通布料"), Qt::LeftButton);
        QCOMPARE(ui_->fieldText("数量"), QStringLiteral("2000"));
    }

    void otherMouseButtonsWriteNoPreset() {
        QTest::mouseClick(ui_->control("覆膜"), Qt::RightButton);
        QTest::mouseClick(ui_->control("覆膜"), Qt::MiddleButton);
        // The values checked are the plain preset's, so neither the right nor the middle button
        // wrote the laminated one.
        QCOMPARE(ui_->fieldText("数量"), QStringLiteral("2000"));
        QCOMPARE(ui_->fieldText("正反面印刷"), QStringLiteral("1"));
    }

    // The preset is written before the radio button takes the focus, so the field being left is
    // tidied afterwards: a "0" that the preset writes into it is emptied.
    void presetIsWrittenBeforeTheFieldBeingLeftIsTidied() {
        // Focus is given first so that this field is the one being left when the click moves
        // focus; the plain preset then turns its "3" into "0", and leaving the field empties that
        // "0".
        ui_->field("侧面印刷")->setFocus(Qt::MouseFocusReason);
        ui_->field("侧面印刷")->setText(QStringLiteral("3"));
        QTest::mouseClick(ui_->control("普通布料"), Qt::LeftButton);
        QCOMPARE(ui_->focusedName(), QStringLiteral("普通布料"));
        QCOMPARE(ui_->fieldText("侧面印刷"), QString());
    }

    // Arrow keys move focus and the check around the two radio buttons as a ring, and Space checks
    // one, yet the fields keep the plain values 2000, 1 and 0 even with laminated checked at the
    // end.
    void keyboardSelectionWritesNoPreset() {
        ui_->control("普通布料")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(ui_->focusedName(), QStringLiteral("覆膜"));
        QVERIFY(ui_->control<QAbstractButton>("覆膜")->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // wraps to the first
        QCOMPARE(ui_->focusedName(), QStringLiteral("普通布料"));
        QVERIFY(ui_->control<QAbstractButton>("普通布料")->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(ui_->focusedName(), QStringLiteral("覆膜"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(ui_->focusedName(), QStringLiteral("普通布料"));
        QTest::keyClick(ui_->control("覆膜"), Qt::Key_Space);
        QVERIFY(ui_->control<QAbstractButton>("覆膜")->isChecked());

        QCOMPARE(ui_->fieldText("数量"), QStringLiteral("2000"));
        QCOMPARE(ui_->fieldText("正反面印刷"), QStringLiteral("1"));
        QCOMPARE(ui_->fieldText("侧面印刷"), QStringLiteral("0"));
    }

    void pickingAStyleZeroesTheSideFields_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("the selected style again") << 0;
        QTest::newRow("handles, no sides") << 1;
        QTest::newRow("apron") << 6;
    }
    void pickingAStyleZeroesTheSideFields() {
        QFETCH(int, index);
        auto* styles = ui_->control<QComboBox>("组合框");
        // The item is clicked in the popup's own list once its window is exposed, so the style is
        // chosen the way a user chooses it; visualRect gives where row "index" is drawn.
        styles->showPopup();
        QAbstractItemView* list = styles->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window(), kStateWaitMs));
        const QRect item = list->visualRect(list->model()->index(index, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());

        QCOMPARE(styles->currentIndex(), index);
        // Every row, including picking the selected style again, zeroes both side fields and
        // leaves width and front-and-back printing as they were.
        QCOMPARE(ui_->fieldText("侧面"), QStringLiteral("0"));
        QCOMPARE(ui_->fieldText("侧面印刷"), QStringLiteral("0"));
        QCOMPARE(ui_->fieldText("宽"), QStringLiteral("30"));
        QCOMPARE(ui_->fieldText("正反面印刷"), QStringLiteral("1"));
    }

    void clearEmptiesFiveFieldsAndNothingElse() {
        // The checkbox is checked first so that the last check shows the clear button leaves it
        // alone.
        ui_->control<QAbstractButton>("选择框1")->setChecked(true);
        QTest::mouseClick(ui_->control("清除"), Qt::LeftButton);

        for (const char* emptied : {"数量", "宽", "长", "侧面", "正反面印刷"}) {
            QCOMPARE(ui_->fieldText(emptied), QString());
        }
        QCOMPARE(ui_->fieldText("克重"), QStringLiteral("80"));
        QCOMPARE(ui_->fieldText("侧面印刷"), QStringLiteral("0"));
        QCOMPARE(ui_->fieldText("布价"), QStringLiteral("12"));
        QCOMPARE(ui_->control<QComboBox>("组合框")->currentIndex(), 0);
        QVERIFY(ui_->control<QAbstractButton>("普通布料")->isChecked());
        QVERIFY(ui_->control<QAbstractButton>("选择框1")->isChecked());
    }
};

QTEST_MAIN(PresetsTest)
#include "presets_test.moc"
