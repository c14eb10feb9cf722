#!/usr/bin/env bash
# Checks that every C++ source of the project is formatted as .clang-format says (clang-format 14);
# lists the files that are not. Build directories are left out.
set -euo pipefail
cd "$(dirname "$0")/.."
find . \( -path './build*' -o -path './.git' -o -path './.cache' \) -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
    xargs -0 clang-format-14 --dry-run -Werror
