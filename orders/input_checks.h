#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/form/quote_form.h"
#include "engine/quote/quote_figures.h"
#include "orders/style_memo.h"

namespace bagquote {

// How a form would be priced other than its texts suggest: the findings that make a batch row
// an error (or, quoting as typed, a warning) and that a single quote warns about.
class InputChecks {
public:
    // `readGroupedNumbers`: a correctly grouped number such as "3,000" is put in its field
    // without the commas, so it is priced as the number it shows; otherwise it is a finding,
    // since the window reads only its first group.
    explicit InputChecks(bool readGroupedNumbers) : readGroupedNumbers_(readGroupedNumbers) {}

    // Readies the form for its quote and says what it cannot ready: writes a grouped number
    // without its commas where that is allowed, and appends one message a finding for every
    // number field that does not read wholly as a number and a style that is none of the seven.
    void prepareForQuote(QuoteForm& form, std::vector<std::string>& findings) const;
    // The same, with what is found about the style text remembered in `styles`.
    void prepareForQuote(QuoteForm& form, std::vector<std::string>& findings,
                         StyleMemo& styles) const;
    // A unit price that is not a number ("-1.#IND", "1.#INF").
    static void checkPrice(const QuoteFigures& figures, std::vector<std::string>& findings);

private:
    bool readGroupedNumbers_;
};

// Whether a style text is one of the seven, byte for byte.
bool isListedStyle(std::string_view style);

// Why a style is none of the seven, naming the nearest; empty for one of them.
std::string unknownStyleMessage(std::string_view style);

}  // namespace bagquote
