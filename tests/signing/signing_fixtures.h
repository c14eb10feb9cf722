#pragma once

// The keys and signed files of tests/signing/keys and tests/signing/signed, and the ways a test
// spoils a book or its signature.

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace bagquote::testing {

inline const std::string kSigningFixtures = SIGNING_FIXTURES;
inline const std::string kLockedKeyPassword = "correct horse battery staple";

inline std::string keyPath(std::string_view name) {
    return kSigningFixtures + "/keys/" + std::string(name);
}

inline std::string signedPath(std::string_view name) {
    return kSigningFixtures + "/signed/" + std::string(name);
}

inline std::string readFixture(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The line of a signature file, from 0, and where it starts.
inline std::size_t lineStart(const std::string& text, int line) {
    std::size_t at = 0;
    for (int i = 0; i < line; ++i) at = text.find('\n', at) + 1;
    return at;
}

// Changes one base64 character of the line, `offset` characters in, to another of the
// alphabet: one or two bytes of what the line encodes differ.
inline void changeBase64Character(std::string& text, int line, std::size_t offset) {
    char& character = text[lineStart(text, line) + offset];
    character = character == 'A' ? 'B' : 'A';
}

}  // namespace bagquote::testing
