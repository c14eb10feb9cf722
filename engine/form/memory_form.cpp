#include "engine/form/memory_form.h"

#include <cstddef>

#include "engine/numbers/text_to_real.h"

namespace bagquote {
namespace {

std::size_t indexOf(TextField field) { return static_cast<std::size_t>(field); }
std::size_t indexOf(Choice choice) { return static_cast<std::size_t>(choice); }

}  // namespace

MemoryForm::MemoryForm() : style_(kInitialStyle) {
    for (const TextField field : kAllTextFields) setText(field, initialFieldText(field));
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
