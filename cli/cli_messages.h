#pragma once

#include <initializer_list>
#include <ostream>
#include <string_view>

namespace bagquote {

// Writes one message of bagquote-cli to `err`: "bagquote-cli: ", the parts and a line feed,
// put together first and written whole. Standard error is unbuffered, so writing the pieces
// one by one would cost a system call each; whole, a message is one write that another
// program's output cannot split.
void writeMessage(std::ostream& err, std::initializer_list<std::string_view> parts);

}  // namespace bagquote
