#pragma once

#include <span>
#include <string>

#include "report/json_writer.h"
#include "report/price_breaks.h"
#include "report/quote_result.h"

namespace bagquote {

// A quote's members: title, report (CR LF kept), unitPriceText, figures (the 25 figures by name,
// shortest round-trip numbers) and fields (the texts after the run, then the style).
void addQuoteMembers(JsonObjectWriter& object, const QuoteResult& result);

// A quote as one JSON object of those members alone.
std::string quoteJson(const QuoteResult& result);

// Price breaks as a JSON array of quote objects, each with its orderTotal.
std::string priceBreaksJson(std::span<const PriceBreak> breaks);

}  // namespace bagquote
