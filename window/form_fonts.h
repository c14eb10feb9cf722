#pragma once

#include <QFont>

#include "window/form_table.h"

namespace bagquote {

// Maps the form's Windows face names to installed faces of the same weight, size and pitch.
// Safe to call more than once.
void installFaceSubstitutes();

// The font a control of the form is drawn with.
QFont formFont(const FontLook& look);

}  // namespace bagquote
