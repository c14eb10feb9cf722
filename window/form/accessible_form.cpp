#include "window/form/accessible_form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include "desktop/qt_text.h"
#include "layout/form_table.h"
#include "window/form/form_label.h"
#include "window/form/hyperlink_label.h"

namespace bagquote {
namespace {

// The form's labels are painted, not QLabels, so Qt's own interface would announce nothing.
class FormLabelAccessible final : public QAccessibleWidget {
public:
    explicit FormLabelAccessible(FormLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            QString shown = static_cast<const FormLabel*>(widget())->text();
            return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        }
        return QAccessibleWidget::text(kind);
    }
};

// A link: named by what it shows, described by where it leads unless the table tells what it is
// for, and opened by the press action as by a click.
class HyperlinkAccessible final : public QAccessibleWidget {
public:
    explicit HyperlinkAccessible(HyperlinkLabel* link)
        : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return link()->shownText();
        }
        if (kind == QAccessible::Description && widget()->accessibleDescription().isEmpty()) {
            return link()->target();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State linkState = QAccessibleWidget::state();
        linkState.linked = true;
        linkState.traversed = link()->isVisited();
        return linkState;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            link()->open();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

private:
    HyperlinkLabel* link() const { return static_cast<HyperlinkLabel*>(widget()); }
};

QAccessibleInterface* formAccessible(const QString& /*className*/, QObject* object) {
    if (auto* label = qobject_cast<FormLabel*>(object)) {
        return new FormLabelAccessible(label);
    }
    if (auto* link = qobject_cast<HyperlinkLabel*>(object)) {
        return new HyperlinkAccessible(link);
    }
    return nullptr;
}

}  // namespace

void makeFormAccessible(const ControlsById& controls) {
    // Qt keeps a factory only once, however often a window installs it.
    QAccessible::installFactory(&formAccessible);
    for (const AccessibleNameRow& row : formAccessibleNames()) {
        QWidget* control = &controls.get(row.control);
        const QString name =
            row.captionLabel ? toQString(controlRow(*row.captionLabel).text) : toQString(row.name);
        if (!name.isEmpty()) {
            control->setAccessibleName(name);
        }
        // On Linux Qt announces a combo box by its current item and takes its name from a label
        // that has it as buddy; that label is never shown.
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            auto* caption = new QLabel(name, list->parentWidget());
            caption->setBuddy(list);
            caption->hide();
        }
        if (!row.description.empty()) {
            control->setAccessibleDescription(toQString(row.description));
        }
    }
}

}  // namespace bagquote
