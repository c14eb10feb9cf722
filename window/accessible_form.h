#pragma once

class QWidget;

namespace bagquote {

// Makes the form readable by assistive technology: the form's own labels and links get interfaces
// that tell their text and role, and every control named in the accessible-name table gets the
// text of its caption, or its own name, and description.
void makeFormAccessible(QWidget& window);

}  // namespace bagquote
