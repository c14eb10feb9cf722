#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prices/price_book.h"

namespace bagquote {

// The largest book read: a book is a few kilobytes, and a larger text is not a book.
inline constexpr std::size_t kMaxPriceBookBytes = std::size_t{1} << 20;

// A book read from a text, or why none could be: where ("line 3, column 7" for the JSON, a key's
// path such as "printTiers[3].rate" for a value) and what is wrong, in one line.
struct PriceBookReading {
    std::optional<PriceBook> book;
    std::string error;
};

// Reads a book strictly: UTF-8 JSON of at most kMaxPriceBookBytes; every key known, present
// once and of its type; every number finite and not negative; the limits in the order the
// rules need them. A text that fails any check gives no book at all.
PriceBookReading readPriceBook(std::string_view text);

// The same for a file: the error then opens with the file's name.
PriceBookReading readPriceBookFile(const std::string& path);

}  // namespace bagquote
