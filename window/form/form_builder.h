#pragma once

#include "window/form/controls_by_id.h"

class QWidget;

namespace bagquote {

class LinkOpener;

// Creates every control of the form table on the window, named after its row, with its text,
// font, colours and geometry; hidden controls stay hidden. Group boxes lie behind the rest.
// Returns them by their ids.
ControlsById buildFormControls(QWidget& window, LinkOpener& opener);

}  // namespace bagquote
