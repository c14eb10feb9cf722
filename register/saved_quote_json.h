#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "register/requote.h"
#include "register/saved_quote.h"
#include "report/json_writer.h"

namespace bagquote {

// A record's members as a list writes them: number, savedAt (UTC), customer, contact, note,
// status (the stored word), statusReason, validUntil, expired (on `today`), form (as entered, by
// the field table's names), unitPrice, orderTotal (null when none), priceBook (version, date),
// letter (language, currency, date, reference; null when none was printed) and revisionOf (the
// number it revises, or null).
void addRecordMembers(JsonObjectWriter& object, const QuoteRecord& record, std::string_view today);
// One line of `register list --json`, without its line end.
std::string recordJson(const QuoteRecord& record, std::string_view today);

// A saved quote whole: the record's members, the report (CR LF kept), the history (at, status,
// reason) and the book's digest and text beside its version and date.
std::string savedQuoteJson(const SavedQuote& quote, std::string_view today);

// A requote: number, oldUnitPrice, newUnitPrice, unitPriceChange, oldOrderTotal, newOrderTotal,
// orderTotalChange (null where none), and the revision saved, or null.
std::string requoteJson(const Requote& requote, const std::optional<std::string>& revision);

}  // namespace bagquote
