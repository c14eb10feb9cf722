#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "register/quote_register.h"

namespace bagquote {

// The register the command line names: --register (`option`), else $BAGQUOTE_REGISTER, else the
// default file under $XDG_DATA_HOME or $HOME. None, said on `err`, when nothing names one.
std::unique_ptr<QuoteRegister> openNamedRegister(const std::optional<std::string>& option,
                                                 std::ostream& err);

// Says the fault on `err` and gives its exit code: 2 for what the user named wrongly (a text
// the register refuses, an unknown number, something that is no register or a newer one's), 1
// for a register that could not be read or written.
int reportRegisterFault(const RegisterFault& fault, std::ostream& err);

}  // namespace bagquote
