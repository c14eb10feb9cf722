// What assistive technology reads from the window: every control's name and role, names that
// hold the text a control shows, the links' descriptions and press action, and the whole text of
// a quote report.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QTest>

#include <memory>

#include "desktop/qt_text.h"
#include "engine/form/memory_form.h"
#include "engine/prices/built_in_price_book.h"
#include "layout/form_table.h"
#include "report/report_text.h"
#include "window/contact_details.h"
#include "window/form/form_label.h"
#include "window/form/hyperlink_label.h"
#include "window/report_box/report_box.h"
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

// The text a control shows as its own, as it is drawn, line breaks as a reader gives them; empty
// for a control that shows none, or shows a value a reader reads as its value (an edit field).
QString shownText(QWidget* control) {
    QString shown;
    if (control->isWindow()) {
        shown = control->windowTitle();
    } else if (const auto* button = qobject_cast<QAbstractButton*>(control)) {
        shown = button->text();
    } else if (const auto* label = qobject_cast<FormLabel*>(control)) {
        shown = label->text();
    } else if (const auto* link = qobject_cast<HyperlinkLabel*>(control)) {
        shown = link->shownText();
    } else if (const auto* list = qobject_cast<QComboBox*>(control)) {
        shown = list->currentText();
    }
    return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The window and every control shown in it whose accessible name lacks the text it shows, with
// that name, one per line.
QStringList namesLackingShownText(QWidget& window) {
    QStringList lacking;
    QList<QWidget*> controls = window.findChildren<QWidget*>();
    controls.prepend(&window);
    for (QWidget* control : controls) {
        const QString shown = shownText(control);
        if (shown.isEmpty() || !control->isVisibleTo(&window)) {
            continue;
        }
        const QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(control);
        const QString name = readable != nullptr ? readable->text(QAccessible::Name) : QString();
        if (!name.contains(shown)) {
            lacking.append(control->objectName() + QStringLiteral(": \"") + name +
                           QStringLiteral("\" lacks \"") + shown + QLatin1Char('"'));
        }
    }
    return lacking;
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
        row("home-page link", "超级链接框3", toQString(kHomePageUrl), QAccessible::Link);
        row("download link", "超级链接框4", toQString(kDownloadPageUrl), QAccessible::Link);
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

    // Someone who says what they see, to voice control, must find the control by it.
    void everyControlsNameHoldsTheTextItShows() {
        const QStringList lacking = namesLackingShownText(ui_->window);
        QVERIFY2(lacking.isEmpty(), qPrintable(lacking.join(QLatin1Char('\n'))));
        // The style list shows the item picked, not the first.
        ui_->control<QComboBox>("组合框")->setCurrentIndex(3);
        const QStringList lackingAfterPick = namesLackingShownText(ui_->window);
        QVERIFY2(lackingAfterPick.isEmpty(), qPrintable(lackingAfterPick.join(QLatin1Char('\n'))));
    }

    // A link that shows its address is described by what it is for; one that shows what it is
    // for, by its address.
    void linksAreDescribed_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("description");
        QTest::newRow("shop") << QStringLiteral("超级链接框1") << toQString(kShopUrl);
        QTest::newRow("chat") << QStringLiteral("超级链接框2") << toQString(kChatLinkTarget);
        QTest::newRow("home page") << QStringLiteral("超级链接框3") << QStringLiteral("公司网站");
        QTest::newRow("download page")
            << QStringLiteral("超级链接框4") << QStringLiteral("下载地址");
    }
    void linksAreDescribed() {
        QFETCH(QString, link);
        QFETCH(QString, description);
        const QAccessibleInterface* readable =
            QAccessible::queryAccessibleInterface(ui_->control(link.toUtf8().constData()));
        QCOMPARE(readable->text(QAccessible::Description), description);
        QVERIFY(readable->state().linked);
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
        const PriceBook book = builtInPriceBook();
        const QuoteResult result = runQuote(form, book);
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
