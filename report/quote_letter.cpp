/*
 * Builds a QuoteLetter, everything a quote letter says in its language, from the form as entered
 * and a price book. makeQuoteLetter first checks the two inputs that can fail, the currency's
 * exchange rate and the letter date. If either fails, it returns only an error in LetterMaking.
 * Otherwise it fills the header, the order rows, the price of the entered order, the price breaks,
 * an optional cheaper-order line and the cutting plan. The price is run on a MemoryForm copy of
 * the form. Every helper reads its wording through letter.texts, so that pointer is set before any
 * of them runs.
 */
#include "report/quote_letter.h"

#include "engine/form/memory_form.h"
#include "engine/numbers/real_to_text.h"
#include "report/currency_prices.h"
#include "report/letter_reference.h"
#include "report/price_breaks.h"
#include "report/quote_result.h"
#include "report/report_text.h"

namespace bagquote {
namespace {

// Concatenates views into one string, so captions from LetterTexts and computed texts can be mixed
// freely.
std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) text += part;
    return text;
}

// Chat number, two phone numbers, then home page, with the texts' separators between them.
std::string contactLine(const LetterTexts& t, const LetterContacts& c) {
    return joined({t.chatCaption, c.inquiryChatNumber, t.contactSeparator, t.phoneCaption,
                   c.phoneNumber1, t.phoneSeparator, c.phoneNumber2, t.contactSeparator,
                   t.homePageCaption, c.homePageUrl});
}

// The order as entered, in the window's order of fields: what the page's letter lists too.
std::vector<LetterRow> orderRows(const LetterTexts& t, const QuoteForm& form) {
    std::vector<LetterRow> rows;
    for (const TextField field : kAllTextFields) {
        // fieldCaptions is indexed by the field's numeric value. A field whose caption is empty in
        // this language is left out of the letter.
        const std::string_view caption = t.fieldCaptions[static_cast<std::size_t>(field)];
        if (!caption.empty()) rows.push_back({std::string(caption), form.text(field)});
    }
    // The style, shown by its name in the letter's language, and then three yes/no choices follow
    // the text fields.
    rows.push_back({std::string(t.styleCaption), std::string(styleNameIn(t, form.styleText()))});
    const auto yesOrNo = [&](Choice choice) {
        return std::string(form.isChecked(choice) ? t.yes : t.no);
    };
    rows.push_back({std::string(t.plainFabricCaption), yesOrNo(Choice::plainFabric)});
    rows.push_back({std::string(t.laminatedCaption), yesOrNo(Choice::laminated)});
    rows.push_back({std::string(t.invoiceCaption), yesOrNo(Choice::invoice)});
    return rows;
}

std::string columnHeading(std::string_view name, const LetterTexts& t, std::string_view unit,
                          std::string_view perPiece) {
    // Only the closing ")" is fixed here; the opening comes from the texts. For example, a
    // unitOpen of "(" with "单价", "元" and "/个" gives "单价(元/个)".
    return joined({name, t.unitOpen, unit, perPiece, ")"});
}

// The breaks in yuan and, with a rate, in its currency from the converted unit price.
void addBreaks(QuoteLetter& letter, const QuoteForm& asEntered, const PriceBook& book,
               std::span<const std::uint64_t> quantities, const PriceBook::ExchangeRate* rate) {
    const LetterTexts& t = *letter.texts;
    // A quantity that is not a whole number of bags gives no value, and then no break row is
    // marked as entered.
    const std::optional<std::uint64_t> entered =
        wholeBagQuantity(asEntered.text(TextField::quantity));
    const YuanBreakHeadings yuan = yuanBreakHeadings(t);
    letter.breakColumns = {std::string(t.quantityColumn), yuan.unitPrice, yuan.orderTotal};
    if (rate != nullptr) {
        letter.breakColumns.push_back(
            columnHeading(t.unitPriceColumn, t, rate->currency, t.perPieceUnit));
        letter.breakColumns.push_back(columnHeading(t.totalColumn, t, rate->currency, ""));
    }
    // Each converted total is computed from the converted unit price text times the quantity, not
    // by converting the yuan total. This keeps it consistent with the unit price shown.
    for (const PriceBreak& priceBreak : quotePriceBreaks(asEntered, book, quantities)) {
        LetterBreak row;
        row.quantity = priceBreak.quantity;
        row.unitPrice = priceBreak.quote.unitPriceText();
        row.total = priceBreak.orderTotalText;
        row.entered = entered == priceBreak.quantity;
        if (rate != nullptr) {
            row.convertedUnitPrice = convertedUnitPriceText(row.unitPrice, *rate);
            row.convertedTotal = orderTotalText(row.convertedUnitPrice, row.quantity);
        }
        letter.breaks.push_back(std::move(row));
    }
}

// The unit price and order total of the order as entered, in yuan and the other currency.
void addPrice(QuoteLetter& letter, const QuoteResult& result, const QuoteForm& asEntered,
              const PriceBook::ExchangeRate* rate) {
    const LetterTexts& t = *letter.texts;
    const std::string& price = result.unitPriceText();
    letter.unitPrice = joined({price, " ", t.perBag});
    const std::optional<std::uint64_t> quantity =
        wholeBagQuantity(asEntered.text(TextField::quantity));
    // Without a whole quantity, orderTotal stays empty in both currencies while unitPrice is still
    // written.
    if (quantity) letter.orderTotal = joined({orderTotalText(price, *quantity), " ", t.yuan});
    if (rate == nullptr) return;
    // As in the breaks, the converted total comes from the converted unit price text.
    const std::string converted = convertedUnitPriceText(price, *rate);
    letter.unitPrice += joined({" / ", rate->currency, " ", converted});
    if (quantity) {
        letter.orderTotal +=
            joined({" / ", rate->currency, " ", orderTotalText(converted, *quantity)});
    }
    letter.currency = rate->currency;
    // States what 1 yuan is worth in the other currency, with the rate's own date.
    letter.rateLine = joined({t.rateCaption, "1 ", t.yuan, " = ", exchangeRateText(*rate), " ",
                              rate->currency, " (", rate->date, ")"});
}

std::string withLineFeeds(std::string text) {
    // Erases the '\r' of each CR LF pair. The next search starts at the same place, which now
    // holds the '\n', so no character is skipped. For example, "a\r\nb" becomes "a\nb".
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
        text.erase(at, 1);
    }
    return text;
}

// The report the box shows, in Chinese; in English, the cutting plan in words.
void addCuttingPlan(QuoteLetter& letter, const QuoteResult& result, const PriceBook& book,
                    LetterLanguage language) {
    // Only one of reportText and cuttingPlan is filled, according to the language.
    if (language == LetterLanguage::chinese) {
        letter.reportText = withLineFeeds(reportText(result));
        return;
    }
    const LetterTexts& t = *letter.texts;
    const QuoteFigures& f = result.figures;
    // The book's roll length is in centimetres. Dividing by 100 gives metres, so 5000 becomes 50
    // before formatting.
    const std::string rolls =
        joined({" ", t.rolls, " ", realToText(book.rolls.lengthInCm / 100), " m"});
    // Four rows named by cutPieceNames[0] to [3]. The main piece uses the entered width and
    // quantity. The side pieces use the figures' width, length and count. Handles and binding use
    // their roll counts.
    letter.cuttingPlan = {
        {std::string(t.cutPieceNames[0]),
         joined({result.form.text(TextField::width), " cm × ", realToText(f.mainCutLength), " cm, ",
                 result.form.text(TextField::quantity), " ", t.pieces})},
        {std::string(t.cutPieceNames[1]),
         joined({realToText(f.sideCutWidth), " cm × ", realToText(f.sideCutLength), " cm, ",
                 realToText(f.sideCutCount), " ", t.pieces})},
        {std::string(t.cutPieceNames[2]), realToText(f.handleRolls) + rolls},
        {std::string(t.cutPieceNames[3]), realToText(f.bindingRolls) + rolls},
    };
}

}  // namespace

YuanBreakHeadings yuanBreakHeadings(const LetterTexts& texts) {
    return {columnHeading(texts.unitPriceColumn, texts, texts.yuan, texts.perPieceUnit),
            columnHeading(texts.totalColumn, texts, texts.yuan, "")};
}

LetterMaking makeQuoteLetter(const QuoteForm& asEntered, const PriceBook& book,
                             std::span<const std::uint64_t> breakQuantities,
                             const LetterSettings& settings) {
    LetterMaking making;
    const PriceBook::ExchangeRate* rate = nullptr;
    // A currency that the book lacks fails the whole letter rather than falling back to yuan only.
    if (settings.currency) {
        rate = findExchangeRate(book, *settings.currency);
        if (rate == nullptr) {
            making.error = "the price book has no exchange rate for " + *settings.currency;
            return making;
        }
    }
    const std::optional<std::string> validUntil =
        dateAfterDays(settings.date, static_cast<long>(book.letter.validDays));
    if (!validUntil) {
        making.error = "not a day as YYYY-MM-DD: " + settings.date;
        return making;
    }
    QuoteLetter letter;
    letter.texts = &letterTexts(settings.language);
    letter.contactLine = contactLine(*letter.texts, settings.contacts);
    letter.date = settings.date;
    // A given reference is used as it stands. Otherwise one is derived from the form, the book and
    // the date. value_or still evaluates quoteReference in both cases.
    letter.reference = settings.reference.value_or(quoteReference(asEntered, book, settings.date));
    letter.validUntil = *validUntil;
    letter.priceBookVersion = book.version;
    letter.order = orderRows(*letter.texts, asEntered);
    MemoryForm form = MemoryForm::copyOf(asEntered);
    const QuoteResult result = runQuote(form, book);
    addPrice(letter, result, asEntered, rate);
    addBreaks(letter, asEntered, book, breakQuantities, rate);
    // The cheaper-order words surround the numbers: words[0], quantity, words[1], total, words[2].
    if (const std::optional<CheaperOrder> cheaper = findCheaperOrder(asEntered, book)) {
        const auto& words = letter.texts->cheaperOrder;
        letter.cheaperOrderLine = joined({words[0], std::to_string(cheaper->quantity), words[1],
                                          cheaper->orderTotalText, words[2]});
    }
    addCuttingPlan(letter, result, book, settings.language);
    making.letter = std::move(letter);
    return making;
}

}  // namespace bagquote
