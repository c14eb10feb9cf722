/*
 * Keeps a quote form in memory: field texts and checked states sit in arrays indexed by their enum
 * values, and the style is one string. Construction loads the window's starting texts; reads
 * return copies, and writes take effect at once.
 */
#include "engine/memory_form.h"

#include <cstddef>

namespace bagquote {
namespace {

// Each enum's value is its array slot.
std::size_t indexOf(TextField field) { return static_cast<std::size_t>(field); }
std::size_t indexOf(Choice choice) { return static_cast<std::size_t>(choice); }

}  // namespace

std::string_view initialFieldText(TextField field) {
    switch (field) {
        case TextField::quantity: return "2000";
        case TextField::width: return "30";
        case TextField::height: return "40";
        case TextField::side: return "8";
        case TextField::gsm: return "80";
        case TextField::clothPrice: return "12";
        case TextField::printColorsFB: return "1";
        case TextField::printColorsSide: return "0";
    }
    // A value outside the listed fields gets an empty text.
    return {};
}

MemoryForm::MemoryForm() : style_(kBagStylesInListOrder.front()) {
    for (const TextField field : kAllTextFields) texts_[indexOf(field)] = initialFieldText(field);
    // Plain fabric alone starts checked; the other choices keep checked_'s false initial values.
    checked_[indexOf(Choice::plainFabric)] = true;
}

std::string MemoryForm::text(TextField field) const { return texts_[indexOf(field)]; }

void MemoryForm::setText(TextField field, std::string_view text) { texts_[indexOf(field)] = text; }

std::string MemoryForm::styleText() const { return style_; }

bool MemoryForm::isChecked(Choice choice) const { return checked_[indexOf(choice)]; }

void MemoryForm::setStyleText(std::string_view text) { style_ = text; }

void MemoryForm::setChecked(Choice choice, bool checked) { checked_[indexOf(choice)] = checked; }

}  // namespace bagquote
