/*
 * Writes quotes as JSON. addQuoteMembers fills an object the caller has opened with the quote's
 * title, report, unit price text, figures, fields and, when the quote has one, its price book.
 * quoteJson wraps those members in a single object, and priceBreaksJson writes one object per
 * break into an array. The caller opens and closes the object itself, which lets priceBreaksJson
 * add orderTotal after the shared members.
 */
#include "report/quote_json.h"

#include "engine/form/setting_table.h"
#include "report/report_text.h"

namespace bagquote {

void addQuoteMembers(JsonObjectWriter& object, const QuoteResult& result) {
    object.add("title", result.title);
    object.add("report", reportText(result));
    object.add("unitPriceText", result.unitPriceText());
    JsonObjectWriter figures = object.addObject("figures");
    for (const FigureEntry& figure : kFigureTable) {
        // Every entry of kFigureTable is written through its member pointer, so a figure added to
        // the table appears here under the table's name.
        figures.add(figure.name, result.figures.*figure.member);
    }
    figures.close();
    JsonObjectWriter fields = object.addObject("fields");
    for (const TextField field : kAllTextFields) {
        fields.add(textFieldName(field), result.form.text(field));
    }
    fields.add(settingRow(Setting::style).name, result.form.style);
    fields.close();
    // A quote without a price book has no priceBook member at all, not a null.
    if (result.priceBook != nullptr) {
        JsonObjectWriter book = object.addObject("priceBook");
        book.add("version", result.priceBook->version);
        book.add("date", result.priceBook->date);
        book.close();
    }
}

std::string quoteJson(const QuoteResult& result) {
    std::string out;
    JsonObjectWriter object(out);
    addQuoteMembers(object, result);
    object.close();
    return out;
}

std::string priceBreaksJson(std::span<const PriceBreak> breaks) {
    std::string out;
    JsonArrayWriter array(out);
    for (const PriceBreak& priceBreak : breaks) {
        JsonObjectWriter object = array.addObject();
        addQuoteMembers(object, priceBreak.quote);
        object.add("orderTotal", priceBreak.orderTotalText);
        object.close();
    }
    array.close();
    return out;
}

}  // namespace bagquote
