// bagquote-cli: quotes without a window: one order, price breaks, or every row of a CSV file.

#include <iostream>
#include <string_view>
#include <vector>

#include "cli/run_cli.h"

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return bagquote::runCli(arguments, std::cout, std::cerr);
}
