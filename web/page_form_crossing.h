#pragma once

// How the page's form crosses into the core and back: as a JavaScript object, one property a
// member named as the control that shows it. Each text crosses as a string of its own, so that
// no text, whatever it holds, can run into the next one. A member the object lacks, or holds as
// anything but a string, reads as empty.

#include <emscripten/val.h>

#include <string>

#include "engine/form/memory_form.h"
#include "engine/form/quote_form.h"

namespace bagquote {

// The names of the form's members: the text fields as the quote's JSON names them, the style,
// the choices. The page's controls carry them as ids.
emscripten::val formMemberNames();

// The string member `key` of `object`, or empty.
std::string textAt(const emscripten::val& object, const emscripten::val& key);

MemoryForm formOf(const emscripten::val& page);
emscripten::val objectOf(const QuoteForm& form);

}  // namespace bagquote
