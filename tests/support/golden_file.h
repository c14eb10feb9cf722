#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

// A golden file of the suite's GOLDEN_DIR, byte for byte; a file that cannot be opened fails the
// test that asked for it.
inline std::string golden(const std::string& name) {
    std::ifstream file(std::string(GOLDEN_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file.is_open()) << name;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
