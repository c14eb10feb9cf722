#pragma once

#include "window/form_controls.h"

class QWidget;

namespace bagquote {

class LinkOpener;

// Creates every control of the form table on the window, named after its row, with its text,
// font, colours and geometry; hidden controls stay hidden. Group boxes lie behind the rest.
// Returns them by their ids.
FormControls buildFormControls(QWidget& window, LinkOpener& opener);

}  // namespace bagquote
