#pragma once

#include <QFont>

#include "window/form_table.h"

namespace bagquote {

// The font a control of the form is drawn with: the installed faces, best first, that draw its
// Windows face at the same weight, size and pitch.
QFont formFont(const FontLook& look);

}  // namespace bagquote
