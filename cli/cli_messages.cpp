/*
 * Builds one prefixed message line in a single string and writes it to the error stream in one
 * call.
 */
#include "cli/cli_messages.h"

#include <string>

namespace bagquote {

void writeMessage(std::ostream& err, std::initializer_list<std::string_view> parts) {
    constexpr std::string_view kProgram = "bagquote-cli: ";
    // The extra one is for the closing line feed.
    std::size_t size = kProgram.size() + 1;
    for (const std::string_view part : parts) size += part.size();
    std::string message;
    message.reserve(size);
    message += kProgram;
    for (const std::string_view part : parts) message += part;
    message += '\n';
    err.write(message.data(), static_cast<std::streamsize>(message.size()));
}

}  // namespace bagquote
