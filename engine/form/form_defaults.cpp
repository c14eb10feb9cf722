/*
 * Maps the form's radio buttons to a fabric choice; with neither checked it returns kNoFabric.
 */
#include "engine/form/form_defaults.h"

namespace bagquote {

const FabricChoice& fabricOf(const QuoteForm& form) {
    if (form.isChecked(Choice::plainFabric)) return kPlainFabric;
    if (form.isChecked(Choice::laminated)) return kLaminatedFabric;
    return kNoFabric;
}

}  // namespace bagquote
