// Writes the key table of the price books' documentation from the book's own description, or
// checks that the documentation holds it as it is now:
//   price_book_key_table --write docs/prices.md
//   price_book_key_table --check docs/prices.md    (exit 1 when the table differs)
// The table stands between two marker lines of the file, which stay as they are.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/prices/price_book_description.h"

namespace {

constexpr std::string_view kBegin =
    "<!-- The key table: written by price_book_key_table from the book's own description. -->\n";
constexpr std::string_view kEnd = "<!-- The key table ends here. -->\n";

bool readFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

bool writeFile(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".new";
    std::ofstream file(temporary, std::ios::binary);
    file << text;
    file.close();
    if (!file || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc == 3 ? argv[1] : "";
    if (mode != "--write" && mode != "--check") {
        std::cerr << "usage: price_book_key_table --write|--check FILE\n";
        return 2;
    }
    const std::string path = argv[2];
    std::string text;
    if (!readFile(path, text)) {
        std::cerr << path << ": cannot read: " << std::strerror(errno) << '\n';
        return 2;
    }
    const std::size_t begin = text.find(kBegin);
    const std::size_t end = text.find(kEnd);
    if (begin == std::string::npos || end == std::string::npos || end < begin) {
        std::cerr << path << ": the key table's marker lines are missing\n";
        return 2;
    }
    const std::size_t tableStart = begin + kBegin.size();
    const std::string table =
        "\n" + bagquote::priceBookKeyTableMarkdown(bagquote::describePriceBook()) + "\n";
    if (mode == "--check") {
        if (text.compare(tableStart, end - tableStart, table) == 0) return 0;
        std::cerr << path << ": the key table differs from the book's description; run "
                  << "price_book_key_table --write " << path << '\n';
        return 1;
    }
    text.replace(tableStart, end - tableStart, table);
    if (!writeFile(path, text)) {
        std::cerr << path << ": cannot write: " << std::strerror(errno) << '\n';
        return 1;
    }
    return 0;
}
