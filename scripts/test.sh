#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine and runs every test: first the formatting of
# every C++ source, which takes seconds; then the suites with warnings as errors (the engine,
# report and command-line suites also under valgrind), the WebAssembly build against the native
# one, the web edition (its core against the command line, the page in headless Chromium), the
# suites again under AddressSanitizer and UndefinedBehaviorSanitizer, each fuzz target for a
# bounded time, and the Debian package (built, installed, run and removed again).
#   scripts/test.sh [FUZZ_SECONDS_PER_TARGET]   (default 20; 0 skips fuzzing)
set -euo pipefail
cd "$(dirname "$0")/.."
fuzz_seconds=${1:-20}
jobs=$(nproc)

echo "== formatting (clang-format 14)"
scripts/setup.sh format
scripts/check-format.sh

scripts/setup.sh test

echo "== build and test"
scripts/build.sh -DBAGQUOTE_WERROR=ON
if [ -n "${BAGQUOTE_BUILD_DIR:-}" ]; then
    ctest --test-dir "$BAGQUOTE_BUILD_DIR" --output-on-failure --parallel "$jobs"
else
    ctest --preset dev --parallel "$jobs"
fi

echo "== the same quotes and numbers built for WebAssembly, run under node"
tests/wasm/run_wasm_diff.sh

echo "== the web edition: its core against bagquote-cli, the page in headless Chromium"
scripts/test-web.sh

echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
BAGQUOTE_PRESET=sanitize scripts/build.sh -DBAGQUOTE_WERROR=ON
ctest --preset sanitize --parallel "$jobs"

if [ "$fuzz_seconds" -gt 0 ]; then
    echo "== fuzz each target for $fuzz_seconds s"
    scripts/fuzz.sh "$fuzz_seconds"
fi

echo "== Debian package: build, install, run the installed programs, remove"
scripts/test-package.sh "${BAGQUOTE_BUILD_DIR:-build}"
