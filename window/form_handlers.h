#pragma once

namespace bagquote {

class QuoteForm;
class WindowQuoteForm;

// Left mouse press on "普通布料": one-colour print, no side print, 2000 bags.
void applyPlainFabricPreset(QuoteForm& form);
// Left mouse press on "覆膜": five colours front, back and sides, 10000 bags, 80 g/m².
void applyLaminatedPreset(QuoteForm& form);
// A style picked from the list: its item value goes into the side width and the side colours.
void applyStyleSelection(WindowQuoteForm& form);
// "清除": empties quantity, width, height, side and front/back colours.
void clearFields(QuoteForm& form);

}  // namespace bagquote
