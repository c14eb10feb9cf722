#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/prices/price_book_keys.h"

namespace bagquote {

// A version is shown on one line of the window and the page: at most this many characters.
inline constexpr std::size_t kMaxVersionCharacters = 64;

// What is wrong with a text of the book for its kind, or empty when it is right.
std::string_view bookTextFault(std::string_view text, BookText kind);

// What a text of the kind must be, in words, as the key table shows it.
std::string bookTextLimitText(BookText kind);

}  // namespace bagquote
