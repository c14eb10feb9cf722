#pragma once

#include "engine/form/quote_form.h"

namespace bagquote {

// What the form's own controls do to its fields before any quote: fixed sequences of writes in a
// fixed order. None reads a number, prices anything or starts a quote. Every front end calls
// these when its control is used, so the fields change alike everywhere.

// A press on "普通布料": one-colour print, no side print, 2000 bags. Also when already selected.
void applyPlainFabricPreset(QuoteForm& form);
// A press on "覆膜": five colours front, back and sides, 10000 bags, 80 g/m².
void applyLaminatedPreset(QuoteForm& form);

// A style picked from the list: the picked style's item value, as decimal text, into the side
// width and then the side colours, looked up afresh for each write. -1 for a style that is not
// in the list.
void applyStyleSelection(QuoteForm& form);
int selectedStyleItemValue(const QuoteForm& form);

// "清除": empties quantity, width, height, side and front/back colours, in this order. The
// weight, fabric price, side colours, style, fabric and invoice stay as they are.
void clearFields(QuoteForm& form);

}  // namespace bagquote
