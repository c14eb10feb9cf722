// What the web page calls in the core. The page holds the form in its controls; each call takes
// the form as a JavaScript object, one property a member named as the control that shows it,
// runs the core's own rule on a copy in memory and gives back what the controls are to show, in
// an object of the same shape. The page decides nothing of its own.
//
// Each text crosses as a string of its own, so that no text, whatever it holds, can run into
// the next one. A member the object lacks, or holds as anything but a string, reads as empty.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/form/bag_styles.h"
#include "engine/form/form_actions.h"
#include "engine/form/memory_form.h"
#include "engine/form/number_field_rules.h"
#include "engine/numbers/utf8.h"
#include "engine/prices/built_in_price_book.h"
#include "engine/prices/price_book_reader.h"
#include "report/json_writer.h"
#include "report/letter_html.h"
#include "report/letter_texts.h"
#include "report/price_breaks.h"
#include "report/quote_json.h"
#include "report/quote_result.h"
#include "report/report_text.h"
#include "web/page_letter.h"

namespace bagquote {
namespace {

using emscripten::val;

constexpr std::string_view kStyleName = "style";
constexpr std::array kChoices{
    std::pair{Choice::plainFabric, std::string_view{"plainFabric"}},
    std::pair{Choice::laminated, std::string_view{"laminated"}},
    std::pair{Choice::invoice, std::string_view{"invoice"}},
};

// The member names as JavaScript strings, made once: every call reads the form by them.
struct MemberKeys {
    std::vector<val> textFields;
    val style{std::string(kStyleName)};
    std::vector<val> choices;
    MemberKeys() {
        for (const TextField field : kAllTextFields) {
            textFields.emplace_back(std::string(textFieldName(field)));
        }
        for (const auto& [choice, name] : kChoices) {
            choices.emplace_back(std::string(name));
        }
    }
};

const MemberKeys& memberKeys() {
    static const MemberKeys keys;
    return keys;
}

// The names of the form's members: the text fields as the quote's JSON names them, the style,
// the choices. The page's controls carry them as ids.
val formMemberNames() {
    const MemberKeys& keys = memberKeys();
    val names = val::array();
    for (const val& key : keys.textFields) names.call<void>("push", key);
    names.call<void>("push", keys.style);
    for (const val& key : keys.choices) names.call<void>("push", key);
    return names;
}

std::string textAt(const val& form, const val& key) {
    const val member = form[key];
    return member.isString() ? member.as<std::string>() : std::string();
}

MemoryForm formOf(const val& page) {
    const MemberKeys& keys = memberKeys();
    MemoryForm form;
    for (std::size_t i = 0; i < kAllTextFields.size(); ++i) {
        form.setText(kAllTextFields[i], textAt(page, keys.textFields[i]));
    }
    form.setStyleText(textAt(page, keys.style));
    for (std::size_t i = 0; i < kChoices.size(); ++i) {
        form.setChecked(kChoices[i].first, textAt(page, keys.choices[i]) == "1");
    }
    return form;
}

val objectOf(const QuoteForm& form) {
    const MemberKeys& keys = memberKeys();
    val object = val::object();
    for (std::size_t i = 0; i < kAllTextFields.size(); ++i) {
        object.set(keys.textFields[i], form.text(kAllTextFields[i]));
    }
    object.set(keys.style, form.styleText());
    for (std::size_t i = 0; i < kChoices.size(); ++i) {
        object.set(keys.choices[i], std::string(form.isChecked(kChoices[i].first) ? "1" : "0"));
    }
    return object;
}

// One of the form's own actions on a copy of the page's form: the form as it then stands.
template <void (*action)(QuoteForm&)>
val afterAction(const val& page) {
    MemoryForm form = formOf(page);
    action(form);
    return objectOf(form);
}

val initialForm() { return objectOf(MemoryForm{}); }

val styleNames() {
    val names = val::array();
    for (const std::string_view style : kBagStylesInListOrder) {
        names.call<void>("push", std::string(style));
    }
    return names;
}

// The languages a letter may be written in, each as {code, name}, the name in its own words.
val letterLanguages() {
    val languages = val::array();
    for (const LetterLanguageName& language : kLetterLanguages) {
        val entry = val::object();
        entry.set("code", std::string(language.code));
        entry.set("name", std::string(language.ownName));
        languages.call<void>("push", entry);
    }
    return languages;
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

// The quotes of the page, priced with the book it holds: the built-in one until the page is
// given another. The book is read once, when it is taken, not at each quote.
class PageQuotes {
public:
    PageQuotes() : book_(builtInPriceBook()) {}

    // Takes the book a text holds: "" when taken, else why not (the book held stays).
    std::string useBook(const std::string& text) {
        PriceBookReading reading = readPriceBook(text);
        if (!reading.book) return reading.error;
        book_ = std::move(*reading.book);
        return {};
    }

    std::string version() const { return book_.version; }

    // One press of "点我报价", for the report dialog: the form as the run left it, the report,
    // and what the dialog shows of the Chinese letter for the form as pressed on the page's date
    // (YYYY-MM-DD): its price breaks, quoted on copies of the form as bagquote-cli --breaks
    // quotes them, its chart and its larger order that costs less. The form crosses back as a
    // member of the answer's object, the rest as JSON; a date that is no day is the answer's
    // "error".
    val pressQuote(const val& page, const std::string& date) const {
        MemoryForm form = formOf(page);
        const MemoryForm asPressed = MemoryForm::copyOf(form);
        const QuoteResult result = runQuote(form, book_);
        const LetterMaking making =
            makePageLetter(asPressed, book_, LetterLanguage::chinese, std::nullopt, date);

        std::string out;
        JsonObjectWriter answer(out);
        answer.add("report", reportText(result));
        if (making.letter) {
            addDialogParts(answer, *making.letter);
        } else {
            answer.add("error", making.error);
        }
        answer.close();
        val pressed = val::object();
        pressed.set("form", objectOf(form));
        pressed.set("json", out);
        return pressed;
    }

    // The quote letter as bagquote-cli --letter writes it as HTML: `settings` holds "language"
    // (a code of letterLanguages), "currency" (one of currencies(), or empty for yuan alone) and
    // "date" (YYYY-MM-DD). The answer's "html", or its "error" when there is no such letter.
    val letterHtml(const val& page, const val& settings) const {
        val answer = val::object();
        const std::string code = textAt(settings, val("language"));
        const std::optional<LetterLanguage> language = letterLanguageCoded(code);
        if (!language) {
            answer.set("error", "no letter language has the code " + code);
            return answer;
        }
        const std::string currency = textAt(settings, val("currency"));
        const LetterMaking making =
            makePageLetter(formOf(page), book_, *language,
                           currency.empty() ? std::nullopt : std::optional{currency},
                           textAt(settings, val("date")));
        if (making.letter) {
            answer.set("html", quoteLetterHtml(*making.letter));
        } else {
            answer.set("error", making.error);
        }
        return answer;
    }

    // The currencies the book has rates for, which a letter may show its prices in too.
    val currencies() const {
        val codes = val::array();
        for (const PriceBook::ExchangeRate& rate : book_.exchangeRates) {
            codes.call<void>("push", rate.currency);
        }
        return codes;
    }

    // One quote and its report text: what a press computes, without the price breaks.
    std::string quoteReport(const val& page) const {
        MemoryForm form = formOf(page);
        return reportText(runQuote(form, book_));
    }

    // The quote exactly as bagquote-cli --json writes it.
    std::string quoteJson(const val& page) const {
        MemoryForm form = formOf(page);
        return bagquote::quoteJson(runQuote(form, book_));
    }

    // The price breaks as bagquote-cli --json --breaks writes them, for the quantities as whole
    // numbers separated by commas, as --breaks takes them.
    std::string priceBreaksJson(const val& page, const std::string& quantityList) const {
        std::vector<std::uint64_t> quantities;
        const char* const end = quantityList.data() + quantityList.size();
        for (const char* at = quantityList.data(); at < end;) {
            std::uint64_t quantity = 0;
            at = std::from_chars(at, end, quantity).ptr + 1;
            quantities.push_back(quantity);
        }
        return bagquote::priceBreaksJson(quotePriceBreaks(formOf(page), book_, quantities));
    }

private:
    PriceBook book_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(bagquote_page) {
    emscripten::function("formMemberNames", &formMemberNames);
    emscripten::function("initialForm", &initialForm);
    emscripten::function("styleNames", &styleNames);
    emscripten::function("letterLanguages", &letterLanguages);
    emscripten::function("applyPlainFabricPreset", &afterAction<applyPlainFabricPreset>);
    emscripten::function("applyLaminatedPreset", &afterAction<applyLaminatedPreset>);
    emscripten::function("applyStyleSelection", &afterAction<applyStyleSelection>);
    emscripten::function("clearFields", &afterAction<clearFields>);
    emscripten::function("acceptsTypedText", &acceptsTypedText);
    emscripten::function("fieldLengthLimit", &lengthLimitOf);
    emscripten::function("normalizedNumberText", &normalizedText);
    emscripten::class_<PageQuotes>("PageQuotes")
        .constructor<>()
        .function("useBook", &PageQuotes::useBook)
        .function("version", &PageQuotes::version)
        .function("pressQuote", &PageQuotes::pressQuote)
        .function("letterHtml", &PageQuotes::letterHtml)
        .function("currencies", &PageQuotes::currencies)
        .function("quoteReport", &PageQuotes::quoteReport)
        .function("quoteJson", &PageQuotes::quoteJson)
        .function("priceBreaksJson", &PageQuotes::priceBreaksJson);
}

}  // namespace bagquote
