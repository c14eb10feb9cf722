// The quotes of the page, priced with the book it holds (see page_book.h): a press of "点我报价"
// for the report dialog, the quote letter to print, the book's version and currencies.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>

#include "engine/form/memory_form.h"
#include "report/json_writer.h"
#include "report/letter_html.h"
#include "report/letter_texts.h"
#include "report/quote_result.h"
#include "report/report_text.h"
#include "web/page_book.h"
#include "web/page_form_crossing.h"
#include "web/page_letter.h"
#include "web/page_saved_quote.h"

namespace bagquote {
namespace {

using emscripten::val;

class PageQuotes {
public:
    std::string useBook(const std::string& text) { return book_.use(text); }

    // Whether the page quotes with the built-in book: the page was built with its version and
    // currencies, which then need no reading of the book.
    bool holdsBuiltInBook() const { return book_.holdsBuiltIn(); }

    std::string version() const { return book_.book().version; }

    // One press of "点我报价", for the report dialog: the form as the run left it, the report,
    // and what the dialog shows of the Chinese letter for the form as pressed on the page's date
    // (YYYY-MM-DD): its price breaks, quoted on copies of the form as bagquote-cli --breaks
    // quotes them, its chart and its larger order that costs less. The form crosses back as a
    // member of the answer's object, the rest as JSON; a date that is no day is the answer's
    // "error".
    val pressQuote(const val& page, const std::string& date) const {
        MemoryForm form = formOf(page);
        const MemoryForm asPressed = MemoryForm::copyOf(form);
        const QuoteResult result = runQuote(form, book_.book());
        const LetterMaking making =
            makePageLetter(asPressed, book_.book(), LetterLanguage::chinese, std::nullopt, date);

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
            makePageLetter(formOf(page), book_.book(), *language,
                           currency.empty() ? std::nullopt : std::optional{currency},
                           textAt(settings, val("date")));
        if (making.letter) {
            answer.set("html", quoteLetterHtml(*making.letter));
        } else {
            answer.set("error", making.error);
        }
        return answer;
    }

    // What the list of saved quotes shows of the form quoted with the book in use (see
    // page_saved_quote.h), as JSON: at a save, and at a reopening to tell a changed price.
    std::string savedSummary(const val& page) const {
        return savedQuoteSummaryJson(formOf(page), book_.book());
    }

    // The currencies the book has rates for, which a letter may show its prices in too.
    val currencies() const {
        val codes = val::array();
        for (const PriceBook::ExchangeRate& rate : book_.book().exchangeRates) {
            codes.call<void>("push", rate.currency);
        }
        return codes;
    }

private:
    PageBook book_;
};

// The title over every report, which the page's dialog shows.
std::string reportTitle() { return std::string(kQuoteReportTitle); }

// The caption of the dialog's button that prints the letter.
std::string printLetterCaption() { return std::string(kPrintLetterCaption); }

}  // namespace

EMSCRIPTEN_BINDINGS(bagquote_page_quotes) {
    emscripten::function("reportTitle", &reportTitle);
    emscripten::function("printLetterCaption", &printLetterCaption);
    emscripten::class_<PageQuotes>("PageQuotes")
        .constructor<>()
        .function("useBook", &PageQuotes::useBook)
        .function("holdsBuiltInBook", &PageQuotes::holdsBuiltInBook)
        .function("version", &PageQuotes::version)
        .function("pressQuote", &PageQuotes::pressQuote)
        .function("letterHtml", &PageQuotes::letterHtml)
        .function("savedSummary", &PageQuotes::savedSummary)
        .function("currencies", &PageQuotes::currencies);
}

}  // namespace bagquote
