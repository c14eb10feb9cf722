#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/form/memory_form.h"
#include "report/json_writer.h"

namespace bagquote {

// A form as entered, as the register keeps it and --json writes it: one member per text field
// by the field table's names, then "style", "fabric" (plain, laminated or none) and "invoice"
// (true or false).
void addFormMembers(JsonObjectWriter& object, const QuoteForm& form);
std::string savedFormJson(const QuoteForm& form);

// The form such a text holds; a field it lacks keeps a new form's text. None when the text is
// not such an object.
std::optional<MemoryForm> formFromSavedJson(std::string_view json);

}  // namespace bagquote
