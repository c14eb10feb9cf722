// What assistive technology reads from the window: every control's name and role, the links'
// descriptions and press action, and the whole text of a quote report.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include <memory>

#include "engine/memory_form.h"
#include "report/report_text.h"
#include "window/contact_details.h"
#include "window/form_table.h"
#include "window/qt_text.h"
#include "window/report_box.h"
#include "window_test_support.h"

using namespace bagquote;
using namespace bagquote::testing;

namespace {

// The name a screen reader announces: that of the label the control is labelled by, where Qt
// gives one (on Linux a combo box's own name is its current item), else the control's own.
QString announcedName(QAccessibleInterface* readable) {
    const auto labels = readable->relations(QAccessible::Label);
    return labels.isEmpty() ? readable->text(QAccessible::Name)
                            : labels.first().first->text(QAccessible::Name);
}

}  // namespace

class AccessibilityTest : public ShownWindowTest {
    Q_OBJECT

private slots:
    void controlsAreAnnouncedByNameAndRole_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        const auto row = [](const char* tag, const char* control, const QString& name,
                            QAccessible::Role role) {
            QTest::newRow(tag) << QString::fromUtf8(control) << name << role;
        };
        // Number fields are named after the label that captions them.
        row("quantity field", "数量", QStringLiteral("数量(个)"), QAccessible::EditableText);
        row("width field", "宽", QStringLiteral("宽(cm)"), QAccessible::EditableText);
        row("height field", "长", QStringLiteral("高(cm)"), QAccessible::EditableText);
        row("side field", "侧面", QStringLiteral("侧面(cm)"), QAccessible::EditableText);
        row("gsm field", "克重", QStringLiteral("克重(克/㎡)"), QAccessible::EditableText);
        row("front/back colours", "正反面印刷", QStringLiteral("正反面颜色"),
            QAccessible::EditableText);
        row("side colours", "侧面印刷", QStringLiteral("侧面颜色"), QAccessible::EditableText);
        row("style list", "组合框", QStringLiteral("样式"), QAccessible::ComboBox);
        row("plain fabric", "普通布料", QStringLiteral("普通布料"), QAccessible::RadioButton);
        row("laminated", "覆膜", QStringLiteral("覆膜"), QAccessible::RadioButton);
        row("invoice", "选择框1", QStringLiteral("发票"), QAccessible::CheckBox);
        row("quote button", "点我报价", QStringLiteral("点我报价"), QAccessible::Button);
        row("clear button", "清除", QStringLiteral("清除"), QAccessible::Button);
        row("exit button", "按钮1", QStringLiteral("退出"), QAccessible::Button);
        row("shop link", "超级链接框1", QStringLiteral("淘宝直营店"), QAccessible::Link);
        row("chat link", "超级链接框2", toQString(kChatLinkNumber), QAccessible::Link);
        row("home-page link", "超级链接框3", QStringLiteral("公司网站"), QAccessible::Link);
        row("download link", "超级链接框4", QStringLiteral("下载地址"), QAccessible::Link);
        row("picture", "图片框1", QStringLiteral("无纺布袋尺寸示意图"), QAccessible::Graphic);
        row("heading", "标签1", QStringLiteral("澄岚无纺布袋自动报价器"), QAccessible::StaticText);
        row("caption", "标签3", QStringLiteral("数量(个)"), QAccessible::StaticText);
    }
    void controlsAreAnnouncedByNameAndRole() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        QAccessibleInterface* readable =
            QAccessible::queryAccessibleInterface(ui_->control(control.toUtf8().constData()));
        QVERIFY(readable != nullptr);
        QCOMPARE(announcedName(readable), name);
        QCOMPARE(readable->role(), role);
    }

    // A control added to the form later must not be silent either.
    void everyControlThatTakesTheFocusHasAName() {
        const QList<QWidget*> controls = ui_->window.findChildren<QWidget*>();
        for (QWidget* control : controls) {
            if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(&ui_->window)) {
                continue;
            }
            QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(readable != nullptr && !announcedName(readable).isEmpty(),
                     qPrintable(control->objectName()));
        }
    }

    void linksAreDescribedByWhereTheyLead() {
        for (const LinkRow& link : formLinks()) {
            const QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(
                ui_->control(std::string(controlRow(link.control).name).c_str()));
            QCOMPARE(readable->text(QAccessible::Description), toQString(link.target));
            QVERIFY(readable->state().linked);
        }
    }

    void pressActionOpensTheLinkAndMarksItVisited() {
        QAccessibleInterface* readable =
            QAccessible::queryAccessibleInterface(ui_->control("超级链接框1"));
        QAccessibleActionInterface* actions = readable->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QVERIFY(!readable->state().traversed);

        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(ui_->opener.opened, QStringList{toQString(kShopUrl)});
        QVERIFY(readable->state().traversed);
    }

    void reportBoxReadsTheWholeReportAndCanBeFocused() {
        MemoryForm form;
        const QuoteResult result = runQuote(form);
        const ReportRecorder::Report report{std::string(result.title), reportText(result)};
        QString shown = QString::fromStdString(report.text);
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

        const std::unique_ptr<QMessageBox> box = makeReportBox(result);
        box->show();
        QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(box.get());
        QCOMPARE(readable->text(QAccessible::Name), QString::fromStdString(report.title));
        QCOMPARE(readable->text(QAccessible::Description), shown);

        bool textFound = false;
        for (int index = 0; index < readable->childCount(); ++index) {
            const QAccessibleInterface* child = readable->child(index);
            if (child->role() == QAccessible::StaticText &&
                child->text(QAccessible::Name) == shown) {
                textFound = true;
                QVERIFY(child->state().focusable);  // a reader can move to it and read it again
            }
        }
        QVERIFY(textFound);
        box->close();
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
