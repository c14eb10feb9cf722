#pragma once

#include <string>
#include <string_view>

namespace bagquote {

// Text for HTML's text and attribute values: &, <, > and both quotes as references.
std::string escapedHtml(std::string_view text);

}  // namespace bagquote
