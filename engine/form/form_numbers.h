#pragma once

#include "engine/form/quote_form.h"

namespace bagquote {

// The numbers of a form's fields. Every call reads the number of the field's current text, so a
// text written earlier in the same run is seen by every later read.
class FormNumbers {
public:
    explicit FormNumbers(const QuoteForm& form) : form_(form) {}

    [[nodiscard]] double quantity() const { return read(TextField::quantity); }
    [[nodiscard]] double width() const { return read(TextField::width); }
    [[nodiscard]] double height() const { return read(TextField::height); }
    [[nodiscard]] double side() const { return read(TextField::side); }
    [[nodiscard]] double gsm() const { return read(TextField::gsm); }
    [[nodiscard]] double clothPrice() const { return read(TextField::clothPrice); }
    [[nodiscard]] double printColorsFB() const { return read(TextField::printColorsFB); }
    [[nodiscard]] double printColorsSide() const { return read(TextField::printColorsSide); }

private:
    [[nodiscard]] double read(TextField field) const { return form_.number(field); }

    const QuoteForm& form_;
};

}  // namespace bagquote
