/*
 * Writes the register's list as CSV. registerCsvStart gives the byte-order mark and the header,
 * and appendRecordCsv one line per record. The record's columns must follow the header's order, so
 * a column added to one goes in the same place in the other. Texts a person wrote pass through
 * appendTextCell; form fields and prices go to appendCsvField unchanged.
 */
#include "register/register_csv.h"

#include "engine/form/form_defaults.h"
#include "engine/form/setting_table.h"
#include "register/register_clock.h"
#include "report/quote_csv.h"

namespace bagquote {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A person's text, kept from being read as a formula.
void appendTextCell(std::string& out, std::string_view text) {
    // "-5 bags" is written as "'-5 bags"; an empty text is written as it is.
    const bool formulaLike =
        !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
    appendCsvField(out, formulaLike ? "'" + std::string(text) : std::string(text));
}

}  // namespace

std::string registerCsvStart() {
    std::string start(kByteOrderMark);
    start += "number,savedAt,customer,contact,note,status,statusReason,expired,validUntil";
    for (const TextField field : kAllTextFields) {
        start += ',';
        start += textFieldName(field);
    }
    // Style, fabric and invoice, in the order appendRecordCsv writes them after the form's fields.
    for (const Setting setting : {Setting::style, Setting::fabric, Setting::invoice}) {
        start += ',';
        start += settingRow(setting).name;
    }
    start += ",unitPrice,orderTotal,priceBookVersion,priceBookDate,revisionOf\r\n";
    return start;
}

void appendRecordCsv(std::string& out, const QuoteRecord& record, std::string_view today) {
    out += record.number;
    out += ',';
    out += utcTimeText(record.savedAt);
    for (const std::string& text :
         {record.details.customer, record.details.contact, record.details.note}) {
        out += ',';
        appendTextCell(out, text);
    }
    out += ',';
    out += statusRow(record.status).word;
    out += ',';
    appendTextCell(out, record.statusReason);
    // Whether the record is expired is judged against the day passed in, and its commas are
    // written here.
    out += record.expiredOn(today) ? ",yes," : ",no,";
    out += record.validUntil;
    for (const TextField field : kAllTextFields) {
        out += ',';
        appendCsvField(out, record.form.text(field));
    }
    out += ',';
    appendCsvField(out, record.form.styleText());
    out += ',';
    out += fabricOf(record.form).name;
    out += record.form.isChecked(Choice::invoice) ? ",yes," : ",no,";
    appendCsvField(out, record.unitPrice);
    out += ',';
    appendCsvField(out, record.orderTotal);
    out += ',';
    appendCsvField(out, record.bookVersion);
    out += ',';
    appendCsvField(out, record.bookDate);
    out += ',';
    // A first save revises nothing, so its last cell is empty.
    out += record.revisionOf.value_or("");
    out += "\r\n";
}

}  // namespace bagquote
