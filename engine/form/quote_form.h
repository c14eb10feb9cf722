#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "engine/form/field_table.h"

namespace bagquote {

// The field's name as code and machine-readable output spell it ("printColorsFB").
constexpr std::string_view textFieldName(TextField field) { return fieldRow(field).name; }

// One text for each text field, in field order.
using FieldTexts = std::array<std::string, kAllTextFields.size()>;

// The texts that textOf(field) gives, each made in its place rather than assigned.
template <class TextOf>
FieldTexts textOfEachField(const TextOf& textOf) {
    return [&]<std::size_t... index>(std::index_sequence<index...>) {
        return FieldTexts{std::string(textOf(kAllTextFields[index]))...};
    }
    (std::make_index_sequence<kAllTextFields.size()>());
}

// The three on/off states of a form: the two fabric radio buttons and the invoice box.
enum class Choice {
    plainFabric,
    laminated,
    invoice,
};
inline constexpr std::array kAllChoices{Choice::plainFabric, Choice::laminated, Choice::invoice};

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
