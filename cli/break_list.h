#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bagquote {

// The order quantities of a price-break table, from --breaks (comma-separated) or --breaks-file
// (one a line; empty lines skipped). Full-width digits, commas and blanks are taken like their
// ASCII forms. Each is a whole number from 1 to 1000000000. Returns the message for the first
// quantity that is not.
std::optional<std::string> parseBreakList(std::string_view list,
                                          std::vector<std::uint64_t>& quantities);
std::optional<std::string> readBreakFile(std::istream& in, std::string_view name,
                                         std::vector<std::uint64_t>& quantities);

}  // namespace bagquote
