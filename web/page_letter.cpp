/*
 * Builds the page's quote letter and writes its price-break table, chart and cheaper-order line as
 * members of a JSON answer. makePageLetter fills the letter settings and picks the break
 * quantities before calling makeQuoteLetter. addDialogParts writes into an object that the caller
 * opened and later closes.
 */
#include "web/page_letter.h"

#include <cstddef>

#include "report/break_quantities.h"
#include "report/letter_chart.h"
#include "report/price_breaks.h"
#include "web/contact_details.h"

namespace bagquote {

LetterMaking makePageLetter(const QuoteForm& asEntered, const PriceBook& book,
                            LetterLanguage language, const std::optional<std::string>& currency,
                            const std::string& date) {
    LetterSettings settings;
    settings.language = language;
    settings.date = date;
    settings.currency = currency;
    settings.contacts = {kInquiryChatNumber, kPhoneNumber1, kPhoneNumber2, kHomePageUrl};
    // The break quantities come from the quantity text as wholeBagQuantity reads it, and the
    // standard quantities are added around it.
    const BreakQuantities breaks =
        breakQuantitiesFor(wholeBagQuantity(asEntered.text(TextField::quantity)));
    return makeQuoteLetter(asEntered, book, breaks.quantities, settings);
}

void addDialogParts(JsonObjectWriter& answer, const QuoteLetter& letter) {
    answer.add("breaksHeading", letter.texts->breaksHeading);
    JsonArrayWriter columns = answer.addArray("breakColumns");
    for (const std::string& column : letter.breakColumns) {
        JsonObjectWriter heading = columns.addObject();
        heading.add("text", column);
        heading.close();
    }
    columns.close();
    // This stays -1 when no row is marked entered. If several rows were marked, the last one's
    // index would be kept.
    int enteredIndex = -1;
    JsonArrayWriter rows = answer.addArray("breaks");
    for (std::size_t index = 0; index < letter.breaks.size(); ++index) {
        const LetterBreak& priceBreak = letter.breaks[index];
        if (priceBreak.entered) enteredIndex = static_cast<int>(index);
        JsonObjectWriter row = rows.addObject();
        row.add("quantity", std::to_string(priceBreak.quantity));
        row.add("unitPriceText", priceBreak.unitPrice);
        row.add("orderTotal", priceBreak.total);
        row.close();
    }
    rows.close();
    // Written as a JSON number, not as text like the rows' quantities.
    answer.add("enteredBreak", static_cast<double>(enteredIndex));
    answer.add("chart", letterChartSvg(letter));
    answer.add("cheaperOrder", letter.cheaperOrderLine);
}

}  // namespace bagquote
