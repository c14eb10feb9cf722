#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/memory_form.h"

namespace bagquote {

// The order total at a unit price as shown: the price text, taken as the exact decimal it
// spells, times the quantity, written with two decimals (rounded half up should the price ever
// show more). A price that is not a number ("1.#INF", "-1.#IND") is its own total.
std::string orderTotalText(std::string_view unitPriceText, std::uint64_t quantity);

// One quote per quantity, each on a fresh copy of the form: a table of quantity, unit price and
// order total with aligned columns, or a JSON array of quote objects.
std::string priceBreakTable(const MemoryForm& form, const std::vector<std::uint64_t>& quantities);
std::string priceBreakJson(const MemoryForm& form, const std::vector<std::uint64_t>& quantities);

}  // namespace bagquote
