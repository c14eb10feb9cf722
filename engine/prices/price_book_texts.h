#pragma once

#include <string>
#include <string_view>

#include "engine/prices/price_book_keys.h"

namespace bagquote {

// What is wrong with a text of the book for its kind, or empty when it is right.
std::string_view bookTextFault(std::string_view text, BookText kind);

}  // namespace bagquote
