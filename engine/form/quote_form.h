#pragma once

#include <array>
#include <string>
#include <string_view>

namespace bagquote {

// The eight text fields of a quote form. Each holds a number as the user typed it.
enum class TextField {
    quantity,
    width,
    height,
    side,
    gsm,
    clothPrice,
    printColorsFB,
    printColorsSide,
};

inline constexpr std::array kAllTextFields{
    TextField::quantity,      TextField::width,
    TextField::height,        TextField::side,
    TextField::gsm,           TextField::clothPrice,
    TextField::printColorsFB, TextField::printColorsSide,
};

// The field's name as code and machine-readable output spell it ("printColorsFB").
std::string_view textFieldName(TextField field);

// The three on/off states of a form: the two fabric radio buttons and the invoice box.
enum class Choice {
    plainFabric,
    laminated,
    invoice,
};

// The live field store a quote run reads and writes. A read always gives the current text or
// state; a write replaces the text at once and is seen by every later read. Texts are UTF-8.
class QuoteForm {
public:
    virtual ~QuoteForm() = default;

    virtual std::string text(TextField field) const = 0;
    virtual void setText(TextField field, std::string_view text) = 0;
    // The field's current text read as a number, as textToReal reads it. A form may keep the
    // number of each text it holds; any answer must equal textToReal(text(field)).
    virtual double number(TextField field) const;
    // The text of the selected bag style.
    virtual std::string styleText() const = 0;
    virtual bool isChecked(Choice choice) const = 0;

protected:
    QuoteForm() = default;
    QuoteForm(const QuoteForm&) = default;
    QuoteForm& operator=(const QuoteForm&) = default;
};

}  // namespace bagquote
