#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/form/quote_form.h"
#include "layout/form_faces.h"

namespace bagquote {

enum class ControlKind {
    groupBox,
    label,
    hyperlink,
    radioButton,
    checkBox,
    dropDownList,
    numberField,
    pushButton,
    pictureBox,
    divider,
};

// Every control of the window, in the order of the form table: back to front among siblings.
// Code finds a control by its id; the object name of its row is what the form calls it.
enum class ControlId {
    titleFrame,
    titleLabel,
    versionLabel,
    homePageCaption,
    homePageLink,
    inputFrame,
    plainFabric,
    laminated,
    invoice,
    styleList,
    quantityCaption,
    quantity,
    widthCaption,
    width,
    heightCaption,
    height,
    sideCaption,
    side,
    gsmCaption,
    gsm,
    printColorsFBCaption,
    printColorsFB,
    printColorsSideCaption,
    printColorsSide,
    quoteButton,
    clearButton,
    exitButton,
    usageFrame,
    usageNotes,
    notesFrame,
    notes,
    chatLink,
    shopLink,
    pictureFrame,
    picture,
    updateNote,
    downloadLink,
    clothPrice,
    clothPriceCaption,
    dividerLeft,
    dividerRight,
};
inline constexpr std::size_t kControlCount = static_cast<std::size_t>(ControlId::dividerRight) + 1;

// Pixels of the window's client area: the left and top edges and the size.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
};

// A colour as 0xAARRGGBB.
using Argb = std::uint32_t;

// Where a control's text lies in its box.
enum class TextAlignment {
    leftMiddle,  // left, centred from top to bottom
    leftTop,
    centred,  // centred both ways
};

// One control of the window. The geometry is in the window's client area, also for a control that
// lies inside a group box as its child; the window's builder makes it relative to that box.
struct ControlRow {
    ControlId id;
    ControlKind kind;
    std::string_view name;
    std::optional<ControlId> parent;  // none: the window itself
    Rect clientGeometry;
    std::string_view text;
    FontLook font;
    Argb textColour;
    TextAlignment alignment;
    bool wordWrap;
    bool visible;
};

// Every control of the window, in id order.
std::span<const ControlRow> controlRows();
const ControlRow& controlRow(ControlId id);

// The order in which Tab and Enter walk the controls, wrapping round after the last. Hidden
// controls, labels, frames, the picture and the links take no part.
inline constexpr std::array kFocusOrder{
    ControlId::quoteButton,   ControlId::quantity,
    ControlId::width,         ControlId::height,
    ControlId::side,          ControlId::gsm,
    ControlId::printColorsFB, ControlId::printColorsSide,
    ControlId::clearButton,   ControlId::styleList,
    ControlId::plainFabric,   ControlId::laminated,
    ControlId::exitButton,    ControlId::invoice,
};

// The number field that shows each text field of the quote form, in TextField order.
inline constexpr std::array kTextFieldControls{
    ControlId::quantity,      ControlId::width,
    ControlId::height,        ControlId::side,
    ControlId::gsm,           ControlId::clothPrice,
    ControlId::printColorsFB, ControlId::printColorsSide,
};
static_assert(kTextFieldControls.size() == kAllTextFields.size());

constexpr ControlId controlOf(TextField field) {
    return kTextFieldControls[static_cast<std::size_t>(field)];
}

// The text field a control shows, if it shows one.
constexpr std::optional<TextField> fieldShownBy(ControlId control) {
    for (const TextField field : kAllTextFields) {
        if (controlOf(field) == control) return field;
    }
    return std::nullopt;
}

// Where a hyperlink leads and how it is coloured in each state.
struct LinkColours {
    Argb normal;
    Argb visited;
    Argb hovered;
};
struct LinkRow {
    ControlId control;
    std::string_view target;
    LinkColours colours;
};
std::span<const LinkRow> formLinks();

// What assistive technology announces for a control whose own text does not name it: the text of
// the label that captions it, or else a name of its own; and a description where the name alone
// does not tell enough. A control that shows a text is named by it, so that someone who says what
// they see finds it: a link that shows its address has it as its name, its purpose as description.
struct AccessibleNameRow {
    ControlId control;
    std::optional<ControlId> captionLabel;  // none: the name below
    std::string_view name;                  // both empty: the text the control shows
    std::string_view description;
};
std::span<const AccessibleNameRow> formAccessibleNames();

// Frame and title bar included.
inline constexpr Size kWindowOuterSize{872, 604};

// The window's own font, which the controls without one of their own (the group boxes, the
// picture and the dividers) take: the number fields' font. A number field lays out its text as
// it is made, in the font it takes from the window, and again when its own font is set; made in
// its own font, it loads no font it does not draw with.
inline constexpr FontLook kWindowFont{&kFieldFace, 16, true};

// The picture box's JPEG at its natural size, also drawn at double density.
inline constexpr Size kPictureSize{362, 474};

}  // namespace bagquote
