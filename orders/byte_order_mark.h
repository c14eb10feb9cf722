#pragma once

#include <string_view>

namespace bagquote {

// The byte-order mark that spreadsheets put at the start of a UTF-8 file, and Excel needs there
// to read one as UTF-8.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace bagquote
