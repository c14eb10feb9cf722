#include "layout/control_keys.h"

namespace bagquote {

std::string_view controlKey(ControlId id) {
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
        case ControlId::quantity: return "quantity";
        case ControlId::widthCaption: return "widthCaption";
        case ControlId::width: return "width";
        case ControlId::heightCaption: return "heightCaption";
        case ControlId::height: return "height";
        case ControlId::sideCaption: return "sideCaption";
        case ControlId::side: return "side";
        case ControlId::gsmCaption: return "gsmCaption";
        case ControlId::gsm: return "gsm";
        case ControlId::printColorsFBCaption: return "printColorsFBCaption";
        case ControlId::printColorsFB: return "printColorsFB";
        case ControlId::printColorsSideCaption: return "printColorsSideCaption";
        case ControlId::printColorsSide: return "printColorsSide";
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
        case ControlId::clothPrice: return "clothPrice";
        case ControlId::clothPriceCaption: return "clothPriceCaption";
        case ControlId::dividerLeft: return "dividerLeft";
        case ControlId::dividerRight: return "dividerRight";
    }
    return {};
}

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
    return {};
}

std::string_view alignmentKey(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::leftMiddle: return "leftMiddle";
        case TextAlignment::leftTop: return "leftTop";
        case TextAlignment::centred: return "centred";
    }
    return {};
}

}  // namespace bagquote
