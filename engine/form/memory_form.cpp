#include "engine/form/memory_form.h"

#include <cstddef>

#include "engine/numbers/plain_decimal.h"
#include "engine/numbers/text_to_real.h"

namespace bagquote {
namespace {

constexpr std::size_t indexOf(TextField field) { return static_cast<std::size_t>(field); }
constexpr std::size_t indexOf(Choice choice) { return static_cast<std::size_t>(choice); }

// The numbers of the texts a new form holds, read as the program is built: a new form, made for
// every order of a batch and every price break, reads none. Each initial text is a plain
// decimal, which textToReal reads the same way.
constexpr auto kInitialNumbers = [] {
    std::array<double, kAllTextFields.size()> numbers{};
    for (const TextField field : kAllTextFields) {
        numbers[indexOf(field)] = readPlainDecimal(initialFieldText(field)).value();
    }
    return numbers;
}();

}  // namespace

MemoryForm::MemoryForm()
    : texts_(textOfEachField([](TextField field) { return initialFieldText(field); })),
      numbers_(kInitialNumbers),
      style_(kInitialStyle) {
    setFabric(kInitialFabric);
    setChecked(Choice::invoice, kInitialInvoice);
}

MemoryForm MemoryForm::copyOf(const QuoteForm& form) {
    MemoryForm copy;
    for (const TextField field : kAllTextFields) copy.setText(field, form.text(field));
    copy.setStyleText(form.styleText());
    for (const Choice choice : kAllChoices) {
        copy.setChecked(choice, form.isChecked(choice));
    }
    return copy;
}

std::string MemoryForm::text(TextField field) const { return texts_[indexOf(field)]; }

void MemoryForm::setText(TextField field, std::string_view text) {
    texts_[indexOf(field)] = text;
    numbers_[indexOf(field)] = textToReal(text);
}

double MemoryForm::number(TextField field) const { return numbers_[indexOf(field)]; }

std::string MemoryForm::styleText() const { return style_; }

bool MemoryForm::isChecked(Choice choice) const { return checked_[indexOf(choice)]; }

void MemoryForm::setStyleText(std::string_view text) { style_ = text; }

void MemoryForm::setChecked(Choice choice, bool checked) { checked_[indexOf(choice)] = checked; }

void MemoryForm::setFabric(const FabricChoice& fabric) {
    setChecked(Choice::plainFabric, fabric.plainFabric);
    setChecked(Choice::laminated, fabric.laminated);
}

}  // namespace bagquote
