/*
 * Gives the page's saved-quote list a JSON summary of a form quoted with a book. It also hands the
 * page's script every caption of that list as one JavaScript object, through registerCaptions. The
 * summary quotes a copy of the form, so the caller's form stays as it was entered.
 */
#include "web/page_saved_quote.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <string_view>

#include "engine/form/memory_form.h"
#include "report/json_writer.h"
#include "report/quote_result.h"
#include "web/page_register_captions.h"

namespace bagquote {

std::string savedQuoteSummaryJson(const QuoteForm& form, const PriceBook& book) {
    // runQuote needs a form it can change, and the caller's form is const, so the quote runs on a
    // copy.
    MemoryForm copy = MemoryForm::copyOf(form);
    const QuoteResult result = runQuote(copy, book);
    const QuotedForm& quoted = result.form;
    // The sizes are taken from the quoted form, so they show as the quote left them. For example,
    // width 30, height 40 and side 10 give "30×40×10 cm".
    const std::string size = quoted.text(TextField::width) + "×" + quoted.text(TextField::height) +
                             "×" + quoted.text(TextField::side) + " cm";
    std::string out;
    JsonObjectWriter summary(out);
    summary.add("unitPrice", result.unitPriceText());
    summary.add("styleAndSize", quoted.style + " " + size);
    summary.add("quantity", quoted.text(TextField::quantity));
    summary.add("version", book.version);
    summary.close();
    return out;
}

namespace {

// Every caption of the saved quotes by a name the page's script and build use.
emscripten::val registerCaptions() {
    emscripten::val captions = emscripten::val::object();
    // Each caption is copied into a std::string so that the JavaScript object gets it as a string
    // member.
    const auto set = [&captions](const char* name, std::string_view text) {
        captions.set(name, std::string(text));
    };
    set("saveQuote", kSaveQuoteCaption);
    set("savedQuote", kSavedQuoteCaption);
    set("styleAndSize", kStyleAndSizeHeading);
    set("priceBook", kPriceBookHeading);
    set("myQuotes", kMyQuotesCaption);
    set("savedAt", kSavedAtHeading);
    set("quantity", kQuantityHeading);
    set("unitPrice", kUnitPriceHeading);
    set("open", kOpenSavedQuoteCaption);
    set("delete", kDeleteSavedQuoteCaption);
    set("close", kCloseCaption);
    set("actions", kActionsHeading);
    set("noSavedQuotes", kNoSavedQuotes);
    set("stayHere", kSavedQuotesStayHere);
    set("savingOff", kSavingOffNotice);
    set("repricedStart", kRepricedNoteStart);
    set("repricedMiddle", kRepricedNoteMiddle);
    set("repricedEnd", kRepricedNoteEnd);
    // The object's member names are the ones the page's script looks the captions up by.
    return captions;
}

}  // namespace

EMSCRIPTEN_BINDINGS(bagquote_page_saved_quotes) {
    emscripten::function("registerCaptions", &registerCaptions);
}

}  // namespace bagquote
