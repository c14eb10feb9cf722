/*
 * Ends the program with a fatal message that names the row whose control is missing or of the
 * wrong type.
 */
#include "window/form/controls_by_id.h"

#include <QtGlobal>

#include <string>

namespace bagquote {

void ControlsById::failMissing(ControlId id) {
    const std::string name(controlRow(id).name);
    qFatal("bagquote: the window has no control %s of the type its code expects", name.c_str());
}

}  // namespace bagquote
