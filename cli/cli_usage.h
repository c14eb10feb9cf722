#pragma once

#include <string>

namespace bagquote {

// The text of --help: every option, with the defaults a new form has.
std::string cliUsage();

}  // namespace bagquote
