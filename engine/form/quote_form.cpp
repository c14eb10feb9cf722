#include "engine/form/quote_form.h"

#include "engine/numbers/text_to_real.h"

namespace bagquote {

std::string_view textFieldName(TextField field) {
    switch (field) {
        case TextField::quantity: return "quantity";
        case TextField::width: return "width";
        case TextField::height: return "height";
        case TextField::side: return "side";
        case TextField::gsm: return "gsm";
        case TextField::clothPrice: return "clothPrice";
        case TextField::printColorsFB: return "printColorsFB";
        case TextField::printColorsSide: return "printColorsSide";
    }
    return {};
}

double QuoteForm::number(TextField field) const { return textToReal(text(field)); }

}  // namespace bagquote
