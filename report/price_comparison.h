#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/prices/price_book.h"
#include "report/sample_orders.h"

namespace bagquote {

// A move of a price above which a comparison warns, unless told another: a tenth.
inline constexpr double kDefaultWarningPercent = 10;

// One order priced with the book it started from and with the new one, as the prices show.
struct OrderChange {
    std::size_t order = 0;  // its place among the orders compared
    std::string oldUnitPriceText;
    std::string newUnitPriceText;
    // Both prices read from their texts; false when either is not a number ("-1.#IND"), and
    // then the order is left out of every figure below.
    bool comparable = false;
    double oldUnitPrice = 0;
    double newUnitPrice = 0;
    double change = 0;         // new less old, in yuan, to the cent
    double changePercent = 0;  // of the old price, to a hundredth of a per cent
};

// The lowest, median and highest of a style's changes.
struct ChangeSpread {
    double lowest = 0;
    double median = 0;
    double highest = 0;
};

struct StyleChanges {
    std::string style;
    std::size_t orders = 0;
    ChangeSpread yuan;
    ChangeSpread percent;
};

// What a comparison warns about in an order.
struct ComparisonWarning {
    enum class Kind {
        largerOrderCheaper,  // a larger order now costs less in all, where none did before
        largeChange,         // the price moves by more than the share allowed
    };
    std::size_t order = 0;
    Kind kind = Kind::largeChange;
    std::string text;
};

struct PriceComparison {
    std::vector<OrderChange> orders;   // one an order, in the orders' order
    std::vector<std::size_t> largest;  // the orders whose price changed, largest change first
    std::vector<StyleChanges> styles;  // the styles in list order, then others as met
    std::vector<ComparisonWarning> warnings;  // in the orders' order

    std::size_t changed() const { return largest.size(); }
};

// Prices every order on copies of its form with both books. An order's change counts where its
// unit price as shown changes; the largest are those of the most yuan (then per cent, then the
// earlier order). Warns where the new book makes a larger order cost less in all than the order
// and the old one did not, and where a price moves by more than `warningPercent` per cent.
PriceComparison comparePrices(std::span<const SampleOrder> orders, const PriceBook& oldBook,
                              const PriceBook& newBook,
                              double warningPercent = kDefaultWarningPercent);

}  // namespace bagquote
