#pragma once

#include <span>
#include <string>

#include "report/price_comparison.h"

namespace bagquote {

// A comparison as one JSON object: orders (how many were compared), changed (how many changed),
// styles (style, orders, and lowest, median and highest, each a change and a changePercent),
// largest (the changed orders, largest first: form, line where read from a file,
// oldUnitPrice, newUnitPrice, change, changePercent) and warnings (form, line, kind, warning).
std::string priceComparisonJson(const PriceComparison& comparison,
                                std::span<const SampleOrder> orders);

}  // namespace bagquote
