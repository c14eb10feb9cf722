#pragma once

// The pieces of minisign's file formats that its keys and signatures share; used inside the
// signing library only.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bagquote::minisign {

// The algorithm of keys and of signatures over the file itself; signatures over the file's
// BLAKE2b-512 hash carry the second. Both are Ed25519.
inline constexpr std::array<unsigned char, 2> kEd25519{'E', 'd'};
inline constexpr std::array<unsigned char, 2> kEd25519Hashed{'E', 'D'};

inline constexpr std::string_view kUntrustedCommentPrefix = "untrusted comment: ";
inline constexpr std::string_view kTrustedCommentPrefix = "trusted comment: ";

// libsodium set up for use; false only when it cannot be (no source of randomness).
bool sodiumReady();

// The bytes of a line of standard base64 (padded, no blanks), when it holds exactly `size`
// bytes.
std::optional<std::vector<unsigned char>> decodeBase64(std::string_view text, std::size_t size);
std::string encodeBase64(std::span<const unsigned char> bytes);

// The text's lines without their line ends (a line feed, with or without a carriage return
// before it); an empty last line, after the final line end, is dropped.
std::vector<std::string_view> textLines(std::string_view text);

}  // namespace bagquote::minisign
