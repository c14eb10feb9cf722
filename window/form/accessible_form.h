#pragma once

#include "window/form/controls_by_id.h"

namespace bagquote {

// Makes the form readable by assistive technology: the form's own labels and links get interfaces
// that tell their text and role, and every control named in the accessible-name table gets the
// text of its caption, or its own name, and description.
void makeFormAccessible(const ControlsById& controls);

}  // namespace bagquote
