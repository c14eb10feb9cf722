#pragma once

#include <string>
#include <string_view>

#include "register/saved_quote.h"

namespace bagquote {

// A list of quotes as CSV for a spreadsheet: UTF-8 with a byte-order mark, CR LF line ends.

// The byte-order mark and the header line: number, savedAt (UTC), customer, contact, note,
// status, statusReason, expired, validUntil, the form's fields by the field table's names,
// style, fabric, invoice, unitPrice, orderTotal, priceBookVersion, priceBookDate, revisionOf.
std::string registerCsvStart();

// One quote's line. A customer, contact, note or reason that a spreadsheet would take for a
// formula (it starts with =, +, -, @, a tab or a carriage return) gets a leading apostrophe,
// which the spreadsheet shows as text.
void appendRecordCsv(std::string& out, const QuoteRecord& record, std::string_view today);

}  // namespace bagquote
