/*
 * Builds the window's controls from the form table, one per row in table order, and files them by
 * id. While the controls are made, the window's font stands in as the application's font, and the
 * real one is restored afterwards. Group boxes are then lowered behind the rest, and accessibility
 * is set up last, once every control exists. makeControl picks each widget's class from its row's
 * kind.
 */
#include "window/form/form_builder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "desktop/qt_text.h"
#include "engine/form/bag_styles.h"
#include "engine/form/form_defaults.h"
#include "engine/form/number_field_rules.h"
#include "window/form/accessible_form.h"
#include "window/form/form_fonts.h"
#include "window/form/form_label.h"
#include "window/form/form_layout_qt.h"
#include "window/form/hyperlink_label.h"
#include "window/form/number_field.h"
#include "window/form/picture_box.h"
#include "window/form/preset_radio_button.h"
#include "window/form/style_list.h"

namespace bagquote {
namespace {

// A hyperlink row with no link row ends the program, because its label cannot be made without a
// target.
const LinkRow& linkOf(ControlId control) {
    const auto links = formLinks();
    const auto link = std::find_if(links.begin(), links.end(), [control](const LinkRow& row) {
        return row.control == control;
    });
    if (link == links.end()) {
        qFatal("bagquote: the link %s has no target",
               std::string(controlRow(control).name).c_str());
    }
    return *link;
}

QComboBox* makeStyleList(QWidget* parent, const QFont& font) {
    auto* list = new StyleList(parent);
    // Before the rows: the list lays out all its rows again when its font changes.
    list->setFont(font);
    // Each style's text is paired with the item value at the same index. at() throws if
    // kStyleItemValues is shorter than the style list.
    for (std::size_t index = 0; index < kBagStylesInListOrder.size(); ++index) {
        list->addItem(toQString(kBagStylesInListOrder.at(index)), kStyleItemValues.at(index));
    }
    list->setCurrentIndex(0);
    // Lets the drop-down show every style at once, with no scrolling.
    list->setMaxVisibleItems(static_cast<int>(kBagStylesInListOrder.size()));
    return list;
}

QWidget* makeNumberField(const ControlRow& row, QWidget* parent) {
    auto* field = new NumberField(toQString(row.text), parent);
    field->setAlignment(toQtAlignment(row.alignment));
    const std::optional<TextField> shown = fieldShownBy(row.id);
    // A limit of zero or less, or a control that shows no text field, leaves the field's own
    // maximum length in place.
    if (shown && fieldLengthLimit(*shown) > 0) field->setMaxLength(fieldLengthLimit(*shown));
    QPalette colours = field->palette();
    colours.setColor(QPalette::Base, Qt::white);
    field->setPalette(colours);
    return field;
}

QWidget* makeControl(const ControlRow& row, QWidget* parent, const FormFonts& fonts,
                     LinkOpener& opener) {
    const QString text = toQString(row.text);
    switch (row.kind) {
        case ControlKind::groupBox: return new QGroupBox(text, parent);
        case ControlKind::label:
            return new FormLabel(text, toQtAlignment(row.alignment), row.wordWrap, parent);
        case ControlKind::hyperlink: {
            const LinkRow& link = linkOf(row.id);
            return new HyperlinkLabel(text, toQString(link.target), link.colours, opener, parent);
        }
        case ControlKind::radioButton: return new PresetRadioButton(text, parent);
        case ControlKind::checkBox: return new QCheckBox(text, parent);
        case ControlKind::dropDownList: return makeStyleList(parent, fonts.font(row.font));
        case ControlKind::numberField: return makeNumberField(row, parent);
        case ControlKind::pushButton: {
            auto* button = new QPushButton(text, parent);
            button->setDefault(true);  // the default-button frame
            return button;
        }
        case ControlKind::pictureBox: return new PictureBox(parent);
        case ControlKind::divider: return new QWidget(parent);
    }
    // Reached only for a kind value outside the named cases. Returning an empty widget means the
    // caller never gets null.
    return new QWidget(parent);
}

}  // namespace

ControlsById buildFormControls(QWidget& window, LinkOpener& opener) {
    ControlsById controls;
    QList<QWidget*> groupBoxes;
    const FormFonts fonts(QFontDatabase::families());
    // Before the controls are made in it, which take it as they are made.
    window.setFont(fonts.font(kWindowFont));
    // A line edit lays its text out in the application's font before it takes its parent's; with
    // the window's font standing in while the controls are made, the application's font file is
    // never read for that. The report box and the fields' menus keep the application's font.
    const QFont applicationFont = QApplication::font();
    QApplication::setFont(window.font());
    for (const ControlRow& row : controlRows()) {
        // A parent's row comes before its children's.
        QWidget* parent = row.parent ? &controls.get(*row.parent) : &window;
        QWidget* control = makeControl(row, parent, fonts, opener);
        control->setObjectName(toQString(row.name));
        QRect geometry = toQRect(row.clientGeometry);
        // Rows give geometry in window coordinates, so a child is shifted by its parent's offset.
        // For example, a box at (10, 20) and a row at (30, 50) put the child at (20, 30) inside
        // the box. This relies on the parent's geometry being set already.
        if (parent != &window) {
            geometry.translate(-parent->mapTo(&window, QPoint(0, 0)));
        }
        control->setGeometry(geometry);
        // A row with no pixel size keeps the font it inherits from its parent.
        if (row.font.pixelSize > 0) {
            control->setFont(fonts.font(row.font));
        }
        // The same colour is used for label, button and edit text, so every kind of control shows
        // its row's colour.
        QPalette colours = control->palette();
        const QColor textColour = toQColor(row.textColour);
        colours.setColor(QPalette::WindowText, textColour);
        colours.setColor(QPalette::ButtonText, textColour);
        colours.setColor(QPalette::Text, textColour);
        control->setPalette(colours);
        control->setVisible(row.visible);
        if (row.kind == ControlKind::groupBox) {
            groupBoxes.append(control);
        }
        controls.add(row.id, *control);
    }
    QApplication::setFont(applicationFont);
    // Each box is lowered to the bottom of its siblings. This puts it behind every control,
    // including controls made before it in the table.
    for (QWidget* box : groupBoxes) {
        box->lower();
    }
    // This needs the full set of controls, because it looks up each accessible-name row's control
    // by id.
    makeFormAccessible(controls);
    return controls;
}

}  // namespace bagquote
