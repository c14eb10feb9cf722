#!/usr/bin/env bash
# Installs from Debian 12 what a task needs, and nothing when it is all there.
#   scripts/setup.sh run      building and running the window and bagquote-cli
#   scripts/setup.sh web      building the web edition (emscripten)
#   scripts/setup.sh format   the formatting check (clang-format 14)
#   scripts/setup.sh test     everything scripts/test.sh needs: all of the above and the test tools
# Several sets may be named at once.
set -euo pipefail

# The quote register reads and writes SQLite files and PostgreSQL databases through their C
# libraries; libsodium checks price books' signatures and digests the books the register keeps.
run_packages=(
    cmake ninja-build g++ pkg-config nlohmann-json3-dev libsodium-dev
    qt6-base-dev qt6-svg-dev libfontconfig-dev fonts-noto-cjk fonts-wqy-microhei
    libsqlite3-dev libpq-dev
)
web_packages=(cmake ninja-build nlohmann-json3-dev emscripten node-acorn nodejs brotli)
format_packages=(clang-format-14)
# The suites and benchmarks, valgrind and the sanitizers, the fuzzers, the headless browser that
# works the page, the desktop files' validators, the manual pages' formatter and the package's,
# poppler's tools that read back the quote letter printed to PDF, minisign, which signs and
# verifies price books as a factory would, and the PostgreSQL server that the register's tests
# start in a folder of their own.
test_only_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev minisign postgresql-15
    clang libclang-rt-14-dev valgrind
    chromium chromium-driver python3-selenium
    desktop-file-utils appstream groff-base dpkg-dev file lintian poppler-utils
)

[ $# -gt 0 ] || { echo "usage: scripts/setup.sh run|web|format|test ..." >&2; exit 2; }
packages=()
for set in "$@"; do
    case $set in
        run) packages+=("${run_packages[@]}") ;;
        web) packages+=("${web_packages[@]}") ;;
        format) packages+=("${format_packages[@]}") ;;
        test)
            packages+=("${run_packages[@]}" "${web_packages[@]}" "${format_packages[@]}"
                "${test_only_packages[@]}")
            ;;
        *) echo "scripts/setup.sh: no set of packages named '$set'" >&2; exit 2 ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    # Each package once, however many sets name it.
    mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
