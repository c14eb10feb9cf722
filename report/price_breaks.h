#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/form/quote_form.h"
#include "report/quote_result.h"

namespace bagquote {

// The order quantities a price-break table offers beside the one entered.
inline constexpr std::array<std::uint64_t, 6> kStandardBreakQuantities{1000, 2000,  3000,
                                                                       5000, 10000, 20000};

// The largest order a price break or an order total is quoted for.
inline constexpr std::uint64_t kLargestBreakQuantity = 1'000'000'000;

// The quantity a field's text gives when it is a whole number of bags from 1 to
// kLargestBreakQuantity, as a quote reads the text; none for any other.
std::optional<std::uint64_t> wholeBagQuantity(std::string_view quantityText);

// The order total at a unit price as shown: the price text, taken as the exact decimal it
// spells, times the quantity, written with two decimals (rounded half up should the price ever
// show more). A price that is not a number ("1.#INF", "-1.#IND") is its own total.
std::string orderTotalText(std::string_view unitPriceText, std::uint64_t quantity);

// One quote of a price-break table: the form quoted at another quantity, on a copy, so that
// neither the quantity nor a correction of the run reaches the form itself.
struct PriceBreak {
    std::uint64_t quantity = 0;
    QuoteResult quote;
    std::string orderTotalText;
};

PriceBreak quotePriceBreak(const QuoteForm& form, const PriceBook& book, std::uint64_t quantity);
std::vector<PriceBreak> quotePriceBreaks(const QuoteForm& form, const PriceBook& book,
                                         std::span<const std::uint64_t> quantities);
// A break's quote names its book, which must outlive it.
PriceBreak quotePriceBreak(const QuoteForm&, const PriceBook&&, std::uint64_t) = delete;
std::vector<PriceBreak> quotePriceBreaks(const QuoteForm&, const PriceBook&&,
                                         std::span<const std::uint64_t>) = delete;

}  // namespace bagquote
