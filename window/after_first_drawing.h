#pragma once

#include <functional>

class QWidget;

namespace bagquote {

// Calls `action` once, soon after `window` (shown) has been exposed and drawn on the screen for
// the first time: work that can wait then never delays the window's first picture.
void callAfterFirstDrawing(QWidget& window, std::function<void()> action);

}  // namespace bagquote
