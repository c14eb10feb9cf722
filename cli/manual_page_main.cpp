// Writes bagquote-cli's manual page at build time: the template with the options and batch
// columns of the form's field table filled in, so that the page lists what the program takes.
//   bagquote-cli-manual TEMPLATE PAGE

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "cli/cli_manual.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: bagquote-cli-manual TEMPLATE PAGE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) {
        std::cerr << "bagquote-cli-manual: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::string error;
    const std::string filled = bagquote::filledManualPage(page, error);
    if (!error.empty()) {
        std::cerr << "bagquote-cli-manual: " << argv[1] << ": " << error << '\n';
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << filled;
    out.close();
    if (!out) {
        std::cerr << "bagquote-cli-manual: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
