#pragma once

#include <string_view>

#include "engine/prices/price_book.h"

namespace bagquote {

// The book this build carries (engine/prices/built_in_prices.json, embedded when building): the
// prices every front end quotes with until it is given another book.
std::string_view builtInPriceBookText();
PriceBook builtInPriceBook();

}  // namespace bagquote
