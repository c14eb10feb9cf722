#pragma once

#include <span>
#include <string>

#include "report/price_breaks.h"

namespace bagquote {

// Price breaks as a terminal table: quantity, unit price and order total in right-aligned
// columns under a header, one line each.
std::string priceBreakTable(std::span<const PriceBreak> breaks);

}  // namespace bagquote
