#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace bagquote {

// The quantities a price-break table offers for an order: the standard ones with the entered
// quantity in its place, once, and where that is (-1: nowhere, when none was entered).
struct BreakQuantities {
    std::vector<std::uint64_t> quantities;
    int enteredIndex = -1;
};

BreakQuantities breakQuantitiesFor(std::optional<std::uint64_t> entered);

}  // namespace bagquote
