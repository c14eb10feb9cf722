#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "report/price_comparison.h"

namespace bagquote {

// The orders that a comparison's text lists, the largest changes first, unless told another.
inline constexpr std::size_t kLargestChangesShown = 10;

// A comparison for a terminal: how many orders changed, the change of each style (lowest,
// median, highest, in yuan and per cent), the orders that change most and the warnings.
std::string priceComparisonText(const PriceComparison& comparison,
                                std::span<const SampleOrder> orders,
                                std::size_t largestShown = kLargestChangesShown);

// A change as a person reads it: "+0.10 (+10.42 %)", "0.00 (0.00 %)".
std::string changeText(double yuan, double percent);

// The order as the comparison names it: its label, after its file's line where it has one.
std::string comparedOrderName(const SampleOrder& order);

}  // namespace bagquote
