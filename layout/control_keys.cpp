/*
 * Gives each control id, control kind and text alignment the string key other programs know it by.
 * controlKey first asks fieldShownBy whether the control shows a text field; if it does, the key
 * is that field's textFieldName, so a number field and its text field share one name. Every other
 * control, and every kind and alignment, is matched in a switch that returns the enumerator's own
 * spelling. A value that no case matches comes back as an empty view. The layout writer uses these
 * keys as the ids, kinds and alignments it writes.
 */
#include "layout/control_keys.h"

#include <optional>

#include "engine/form/quote_form.h"
#include "layout/form_table.h"

namespace bagquote {

// The field lookup must come before the switch, because the switch has no cases for the number
// fields. Without it, those controls would fall to the default and get an empty key.
std::string_view controlKey(ControlId id) {
    // A number field goes by its field's name, as the page's form and its bindings do.
    if (const std::optional<TextField> field = fieldShownBy(id)) return textFieldName(*field);
    switch (id) {
        case ControlId::titleFrame: return "titleFrame";
        case ControlId::titleLabel: return "titleLabel";
        case ControlId::versionLabel: return "versionLabel";
        case ControlId::homePageCaption: return "homePageCaption";
        case ControlId::homePageLink: return "homePageLink";
        case ControlId::inputFrame: return "inputFrame";
        case ControlId::plainFabric: return "plainFabric";
        case ControlId::laminated: return "laminated";
        case ControlId::invoice: return "invoice";
        case ControlId::styleList: return "styleList";
        case ControlId::quantityCaption: return "quantityCaption";
        case ControlId::widthCaption: return "widthCaption";
        case ControlId::heightCaption: return "heightCaption";
        case ControlId::sideCaption: return "sideCaption";
        case ControlId::gsmCaption: return "gsmCaption";
        case ControlId::printColorsFBCaption: return "printColorsFBCaption";
        case ControlId::printColorsSideCaption: return "printColorsSideCaption";
        case ControlId::quoteButton: return "quoteButton";
        case ControlId::clearButton: return "clearButton";
        case ControlId::exitButton: return "exitButton";
        case ControlId::usageFrame: return "usageFrame";
        case ControlId::usageNotes: return "usageNotes";
        case ControlId::notesFrame: return "notesFrame";
        case ControlId::notes: return "notes";
        case ControlId::chatLink: return "chatLink";
        case ControlId::shopLink: return "shopLink";
        case ControlId::pictureFrame: return "pictureFrame";
        case ControlId::picture: return "picture";
        case ControlId::updateNote: return "updateNote";
        case ControlId::downloadLink: return "downloadLink";
        case ControlId::clothPriceCaption: return "clothPriceCaption";
        case ControlId::dividerLeft: return "dividerLeft";
        case ControlId::dividerRight: return "dividerRight";
        // Number fields were answered above and end up here only if fieldShownBy does not know
        // them.
        default: break;  // the number fields, above
    }
    // An empty key is what a caller gets for an id that is neither a listed control nor a field's
    // control.
    return {};
}

// This switch has no default. A kind outside the enumerators, such as one cast from an
// out-of-range integer, reaches the empty return below.
std::string_view kindKey(ControlKind kind) {
    switch (kind) {
        case ControlKind::groupBox: return "groupBox";
        case ControlKind::label: return "label";
        case ControlKind::hyperlink: return "hyperlink";
        case ControlKind::radioButton: return "radioButton";
        case ControlKind::checkBox: return "checkBox";
        case ControlKind::dropDownList: return "dropDownList";
        case ControlKind::numberField: return "numberField";
        case ControlKind::pushButton: return "pushButton";
        case ControlKind::pictureBox: return "pictureBox";
        case ControlKind::divider: return "divider";
    }
    // Reached only by a value that is not one of the ten kinds.
    return {};
}

// The spellings follow the enumerators exactly, "centred" included, because readers of the JSON
// match on these strings.
std::string_view alignmentKey(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::leftMiddle: return "leftMiddle";
        case TextAlignment::leftTop: return "leftTop";
        case TextAlignment::centred: return "centred";
    }
    // Reached only by a value outside the three alignments.
    return {};
}

}  // namespace bagquote
