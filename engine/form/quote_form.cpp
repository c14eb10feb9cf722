/*
 * The default number reading, which parses the field's current text on every call.
 */
#include "engine/form/quote_form.h"

#include "engine/numbers/text_to_real.h"

namespace bagquote {

double QuoteForm::number(TextField field) const { return textToReal(text(field)); }

}  // namespace bagquote
