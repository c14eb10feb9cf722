// What the web page calls in the core. The page holds the form in its controls; each call takes
// the form in one text, runs the core's own rule on a copy in memory and gives back what the
// controls are to show. The page decides nothing of its own.
//
// The form's text: the member values in formMemberNames order, each ended by a NUL character,
// the choices as "1" or "0". An edit box cannot hold a NUL, and one text crosses into the core
// far faster than a dozen.

#include <emscripten/bind.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bag_styles.h"
#include "engine/built_in_price_book.h"
#include "engine/form_actions.h"
#include "engine/memory_form.h"
#include "engine/number_field_rules.h"
#include "engine/utf8.h"
#include "report/json_writer.h"
#include "report/price_breaks.h"
#include "report/quote_json.h"
#include "report/quote_result.h"
#include "report/report_text.h"

namespace bagquote {
namespace {

constexpr char kEnd = '\0';
constexpr std::string_view kStyleName = "style";
constexpr std::array kChoices{
    std::pair{Choice::plainFabric, std::string_view{"plainFabric"}},
    std::pair{Choice::laminated, std::string_view{"laminated"}},
    std::pair{Choice::invoice, std::string_view{"invoice"}},
};

// The names of the form's members in the order of the form's text: the text fields as the
// quote's JSON names them, the style, the choices. The page's controls carry them as ids.
std::string formMemberNames() {
    std::string names;
    for (const TextField field : kAllTextFields) (names += textFieldName(field)) += kEnd;
    (names += kStyleName) += kEnd;
    for (const auto& [choice, name] : kChoices) (names += name) += kEnd;
    return names;
}

class FormTextReader {
public:
    explicit FormTextReader(std::string_view text) : text_(text) {}
    std::string_view next() {
        const std::size_t end = std::min(text_.find(kEnd), text_.size());
        const std::string_view value = text_.substr(0, end);
        text_.remove_prefix(std::min(end + 1, text_.size()));
        return value;
    }

private:
    std::string_view text_;
};

MemoryForm formOf(const std::string& text) {
    FormTextReader reader(text);
    MemoryForm form;
    for (const TextField field : kAllTextFields) form.setText(field, reader.next());
    form.setStyleText(reader.next());
    for (const auto& [choice, name] : kChoices) form.setChecked(choice, reader.next() == "1");
    return form;
}

std::string textOf(const QuoteForm& form) {
    std::string text;
    for (const TextField field : kAllTextFields) (text += form.text(field)) += kEnd;
    (text += form.styleText()) += kEnd;
    for (const auto& [choice, name] : kChoices) {
        (text += form.isChecked(choice) ? "1" : "0") += kEnd;
    }
    return text;
}

// One of the form's own actions on a copy of the page's form: the form as it then stands.
template <void (*action)(QuoteForm&)>
std::string afterAction(const std::string& text) {
    MemoryForm form = formOf(text);
    action(form);
    return textOf(form);
}

std::string initialForm() { return textOf(MemoryForm{}); }

std::string styleNames() {
    std::string names;
    for (const std::string_view style : kBagStylesInListOrder) (names += style) += kEnd;
    return names;
}

// Whether typed text may go into a number field: every character a number character.
bool acceptsTypedText(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        const DecodedCharacter character = decodeUtf8(text, at);
        if (!character.valid || !isNumberCharacter(character.codePoint)) return false;
        at += character.length;
    }
    return true;
}

int lengthLimitOf(const std::string& fieldName) {
    for (const TextField field : kAllTextFields) {
        if (textFieldName(field) == fieldName) return fieldLengthLimit(field);
    }
    return 0;
}

std::string normalizedText(const std::string& text) { return normalizedNumberText(text); }

// The quantity entered, when a price-break table can quote it: a whole number of bags.
std::optional<std::uint64_t> enteredBreakQuantity(const QuoteForm& form) {
    return wholeBagQuantity(form.text(TextField::quantity));
}

// The standard quantities with the entered one in its place, and where that is (-1: nowhere).
struct BreakQuantities {
    std::vector<std::uint64_t> quantities;
    int enteredIndex = -1;
};

BreakQuantities breakQuantitiesFor(std::optional<std::uint64_t> entered) {
    BreakQuantities result;
    for (const std::uint64_t quantity : kStandardBreakQuantities) {
        if (entered && result.enteredIndex < 0 && *entered <= quantity) {
            result.enteredIndex = static_cast<int>(result.quantities.size());
            if (*entered < quantity) result.quantities.push_back(*entered);
        }
        result.quantities.push_back(quantity);
    }
    if (entered && result.enteredIndex < 0) {
        result.enteredIndex = static_cast<int>(result.quantities.size());
        result.quantities.push_back(*entered);
    }
    return result;
}

// One press of "点我报价", for the report dialog: the form as the run left it, the report, and
// the price breaks quoted on copies of the form as pressed, as bagquote-cli --breaks quotes them.
std::string pressQuote(const std::string& text) {
    MemoryForm form = formOf(text);
    const MemoryForm asPressed = MemoryForm::copyOf(form);
    const PriceBook book = builtInPriceBook();
    const QuoteResult result = runQuote(form, book);
    const BreakQuantities breaks = breakQuantitiesFor(enteredBreakQuantity(asPressed));

    std::string out;
    JsonObjectWriter answer(out);
    answer.add("form", textOf(form));
    answer.add("report", reportText(result));
    answer.add("enteredBreak", static_cast<double>(breaks.enteredIndex));
    JsonArrayWriter rows = answer.addArray("breaks");
    for (const PriceBreak& priceBreak : quotePriceBreaks(asPressed, book, breaks.quantities)) {
        JsonObjectWriter row = rows.addObject();
        row.add("quantity", std::to_string(priceBreak.quantity));
        row.add("unitPriceText", priceBreak.quote.unitPriceText());
        row.add("orderTotal", priceBreak.orderTotalText);
        row.close();
    }
    rows.close();
    answer.close();
    return out;
}

// One quote and its report text: what a press computes, without the price breaks.
std::string quoteReport(const std::string& text) {
    MemoryForm form = formOf(text);
    return reportText(runQuote(form, builtInPriceBook()));
}

// The quote and the price breaks exactly as bagquote-cli --json writes them.
std::string quoteJsonOf(const std::string& text) {
    MemoryForm form = formOf(text);
    const PriceBook book = builtInPriceBook();
    return quoteJson(runQuote(form, book));
}

// The quantities as whole numbers separated by commas, as --breaks takes them.
std::string priceBreaksJsonOf(const std::string& text, const std::string& quantityList) {
    std::vector<std::uint64_t> quantities;
    for (const char* at = quantityList.data(); at < quantityList.data() + quantityList.size();) {
        std::uint64_t quantity = 0;
        at = std::from_chars(at, quantityList.data() + quantityList.size(), quantity).ptr + 1;
        quantities.push_back(quantity);
    }
    const PriceBook book = builtInPriceBook();
    return priceBreaksJson(quotePriceBreaks(formOf(text), book, quantities));
}

}  // namespace

EMSCRIPTEN_BINDINGS(bagquote_page) {
    emscripten::function("formMemberNames", &formMemberNames);
    emscripten::function("initialForm", &initialForm);
    emscripten::function("styleNames", &styleNames);
    emscripten::function("applyPlainFabricPreset", &afterAction<applyPlainFabricPreset>);
    emscripten::function("applyLaminatedPreset", &afterAction<applyLaminatedPreset>);
    emscripten::function("applyStyleSelection", &afterAction<applyStyleSelection>);
    emscripten::function("clearFields", &afterAction<clearFields>);
    emscripten::function("acceptsTypedText", &acceptsTypedText);
    emscripten::function("fieldLengthLimit", &lengthLimitOf);
    emscripten::function("normalizedNumberText", &normalizedText);
    emscripten::function("pressQuote", &pressQuote);
    emscripten::function("quoteReport", &quoteReport);
    emscripten::function("quoteJson", &quoteJsonOf);
    emscripten::function("priceBreaksJson", &priceBreaksJsonOf);
}

}  // namespace bagquote
