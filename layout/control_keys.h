#pragma once

#include <string_view>

#include "layout/form_table.h"

namespace bagquote {

// The names that other programs know the form's controls, kinds and alignments by: each as its
// enumerator is spelled. The web page's elements take the controls' keys as their ids.
std::string_view controlKey(ControlId id);
std::string_view kindKey(ControlKind kind);
std::string_view alignmentKey(TextAlignment alignment);

}  // namespace bagquote
