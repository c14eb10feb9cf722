// What the number fields take from the keyboard and from the clipboard, and how leaving a field
// tidies its text.

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>

#include "window_test_support.h"

using namespace bagquote;
using namespace bagquote::testing;

class NumberFieldTest : public ShownWindowTest {
    Q_OBJECT

private slots:
    // Each row gives the field's object name, the keys typed into the emptied field, and the text
    // that must remain.
    void typedCharactersAreFiltered_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // From "a1e+2 x" only the 1 and the 2 survive.
        QTest::newRow("letters, plus and blank dropped") << "数量"
                                                         << "a1e+2 x"
                                                         << "12";
        QTest::newRow("digits, minus and point kept") << "宽"
                                                      << "-12.5"
                                                      << "-12.5";
        // 克重 holds at most three characters, so the fourth key is dropped.
        QTest::newRow("weight takes three characters") << "克重"
                                                       << "1234"
                                                       << "123";
    }
    void typedCharactersAreFiltered() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QLineEdit* edit = ui_->field(field.toUtf8().constData());
        edit->setFocus(Qt::TabFocusReason);
        // Clearing first leaves the typed keys as the field's only content.
        edit->clear();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
    }

    void editingKeysStillWork() {
        QLineEdit* edit = ui_->field("数量");
        edit->setFocus(Qt::TabFocusReason);
        // 数量 starts with a four-character text beginning "200"; End and Backspace leave "200",
        // Home and Delete leave "00", and Ctrl+Z brings "200" back, so editing keys and undo pass
        // the filter.
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("200"));
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->text(), QStringLiteral("00"));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("200"));
    }

    void pastedTextIsNotFiltered() {
        QLineEdit* edit = ui_->field("数量");
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("12abc"));
        // A paste keeps letters the keyboard filter would drop; only leaving the field with Tab
        // tidies "12abc" to "12", the number ending at the first character that cannot continue
        // it.
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("12abc"));
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(edit->text(), QStringLiteral("12"));
    }

    void pasteIntoWeightIsCutToThreeCharacters() {
        QLineEdit* edit = ui_->field("克重");
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("12345"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // Unlike letters, the three-character limit of 克重 also holds for pasted text: "12345"
        // becomes "123".
        QCOMPARE(edit->text(), QStringLiteral("123"));
    }

    void inputMethodTextIsFilteredLikeTyping() {
        QLineEdit* edit = ui_->field("侧面");
        edit->setFocus(Qt::TabFocusReason);
        edit->clear();
        QInputMethodEvent composed;
        // Committed text is filtered as if typed: the full-width digit and the letter are dropped,
        // leaving "2-".
        composed.setCommitString(QStringLiteral("１2a-"));
        QApplication::sendEvent(edit, &composed);
        QCOMPARE(edit->text(), QStringLiteral("2-"));
    }

    // Each row sets the text and a selection in 宽, leaves it with Tab, and gives the tidied text
    // and where the caret must end.
    void leavingAFieldTidiesItsText_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caretAfter");
        QTest::newRow("whole number kept") << "2000" << 1 << 0 << "2000" << 1;
        // The caret follows the removed characters: "2000." with the caret at 5 becomes "2000"
        // with it at 4, and "08" with the caret at 2 becomes "8" with it at 1.
        QTest::newRow("trailing point") << "2000." << 5 << 0 << "2000" << 4;
        QTest::newRow("leading zero") << "08" << 2 << 0 << "8" << 1;
        // With a selection the caret ends at the selection's start, here 1 in "1.5".
        QTest::newRow("trailing zero, caret at selection start") << "1.50" << 1 << 2 << "1.5" << 1;
        QTest::newRow("bare fraction") << ".5" << 0 << 0 << "0.5" << 0;
        // Everything from the second point on is cut: "1.2.3" becomes "1.2" and the caret moves
        // from 5 to the new end, 3.
        QTest::newRow("second point ends the number") << "1.2.3" << 5 << 0 << "1.2" << 3;
        QTest::newRow("minus inside ends the number") << "12-3" << 0 << 4 << "12" << 0;
        QTest::newRow("negative kept") << "-5" << 2 << 0 << "-5" << 2;
        // A value that is zero or no number at all ("0", "000", "-", ".", empty) is tidied to an
        // empty field with the caret at 0.
        QTest::newRow("zero") << "0" << 1 << 0 << "" << 0;
        QTest::newRow("zeros") << "000" << 3 << 0 << "" << 0;
        QTest::newRow("lone minus") << "-" << 1 << 0 << "" << 0;
        QTest::newRow("lone point") << "." << 1 << 0 << "" << 0;
        QTest::newRow("empty") << "" << 0 << 0 << "" << 0;
        // Full-width digits are dropped while typing but folded to plain ones when the field is
        // left.
        QTest::newRow("full-width digits are folded") << "２０００" << 4 << 0 << "2000" << 4;
    }
    void leavingAFieldTidiesItsText() {
        QFETCH(QString, before);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, after);
        QFETCH(int, caretAfter);
        QLineEdit* edit = ui_->field("宽");
        edit->setFocus(Qt::TabFocusReason);
        edit->setText(before);
        edit->setSelection(selectionStart, selectionLength);
        QTest::keyClick(edit, Qt::Key_Tab);
        // Tidying must not stop the Tab from moving focus from 宽 to 长.
        QCOMPARE(ui_->focusedName(), QStringLiteral("长"));
        QCOMPARE(edit->text(), after);
        QCOMPARE(edit->cursorPosition(), caretAfter);
    }

    // Written texts stay as written until the user's focus passes through the field.
    void writtenZeroStaysUntilTheFocusPassesThrough() {
        // The click moves focus to 清除, so the setText below happens while the user's focus is
        // elsewhere.
        QTest::mouseClick(ui_->control("清除"), Qt::LeftButton);  // focus on the button
        ui_->field("侧面")->setText(QStringLiteral("0"));
        QCOMPARE(ui_->fieldText("侧面"), QStringLiteral("0"));
        ui_->field("长")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Tab from 长 enters 侧面, and the "0" is still kept while focus sits there.
        QCOMPARE(ui_->fieldText("侧面"), QStringLiteral("0"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The next Tab leaves 侧面, and only then is the "0" tidied to empty.
        QCOMPARE(ui_->fieldText("侧面"), QString());
    }
};

QTEST_MAIN(NumberFieldTest)
#include "number_field_test.moc"
