#pragma once

class QWidget;

namespace bagquote {

class LinkOpener;

// Creates every control of the form table on the window, named after its row, with its text,
// font, colours and geometry; hidden controls stay hidden. Group boxes lie behind the rest.
void buildFormControls(QWidget& window, LinkOpener& opener);

}  // namespace bagquote
