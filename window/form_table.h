#pragma once

#include <QRect>
#include <QRgb>
#include <QSize>
#include <Qt>

#include <array>
#include <span>
#include <string_view>

namespace bagquote {

enum class ControlKind {
    groupBox,
    label,
    hyperlink,
    radioButton,
    checkBox,
    styleList,
    numberField,
    pushButton,
    pictureBox,
    divider,
};

// A font as the form names it: face, character height in pixels and weight. An empty face is the
// default face for simplified Chinese text.
struct FontLook {
    std::string_view face;
    int pixelSize = 0;
    bool bold = false;
};

// One control of the window. The geometry is in the window's client area, also for a control that
// lies inside a group box as its child; the builder makes it relative to that box.
struct ControlRow {
    ControlKind kind;
    std::string_view name;
    std::string_view parent;  // empty: the window itself
    QRect clientGeometry;
    std::string_view text;
    FontLook font;
    QRgb textColour;
    Qt::Alignment alignment;
    bool wordWrap;
    bool visible;
};

// Every control of the window, back to front among siblings.
std::span<const ControlRow> formControls();

// Where a hyperlink leads and how it is coloured in each state.
struct LinkColours {
    QRgb normal;
    QRgb visited;
    QRgb hovered;
};
struct LinkRow {
    std::string_view name;
    std::string_view target;
    LinkColours colours;
};
std::span<const LinkRow> formLinks();

// What assistive technology announces for a control whose own text does not name it: the text of
// the label that captions it, or else a name of its own; and a description where the name alone
// does not tell enough. A control that shows a text is named by it, so that someone who says what
// they see finds it: a link that shows its address has it as its name, its purpose as description.
struct AccessibleNameRow {
    std::string_view control;
    std::string_view captionLabel;  // empty: the name below
    std::string_view name;          // both empty: the text the control shows
    std::string_view description;
};
std::span<const AccessibleNameRow> formAccessibleNames();

// The item value of each style of the style list, in list order.
inline constexpr std::array kStyleItemValues{0, 0, 0, 0, 0, 0, 0};

// Frame and title bar included.
inline constexpr QSize kWindowOuterSize{872, 604};

// The window's own font, which the controls without one of their own (the group boxes, the
// picture and the dividers) take: the number fields' font. A number field lays out its text as
// it is made, in the font it takes from the window, and again when its own font is set; made in
// its own font, it loads no font it does not draw with.
inline constexpr FontLook kWindowFont{"@DotumChe", 16, true};

// The picture box's JPEG at its natural size, also drawn at double density.
inline constexpr QSize kPictureSize{362, 474};
inline constexpr std::string_view kPictureResource = ":/bagquote/bag_picture.jpg";
inline constexpr std::string_view kPictureResourceDoubleDensity = ":/bagquote/bag_picture@2x.jpg";

}  // namespace bagquote
