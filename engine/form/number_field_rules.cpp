/*
 * Reads a number field's text as a number and writes it back, turning zero into empty text.
 */
#include "engine/form/number_field_rules.h"

#include "engine/numbers/real_to_text.h"
#include "engine/numbers/text_to_real.h"

namespace bagquote {

std::string normalizedNumberText(std::string_view text) {
    std::string number = realToText(textToReal(text));
    return number == "0" ? std::string{} : number;
}

}  // namespace bagquote
