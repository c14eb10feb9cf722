#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine and runs every test: the suites with warnings
# as errors (the engine, report and command-line suites also under valgrind), the suites again
# under AddressSanitizer and UndefinedBehaviorSanitizer, each fuzz target for a bounded time, and
# the Debian package: built, installed, run and removed again.
#   scripts/test.sh [FUZZ_SECONDS_PER_TARGET]   (default 20; 0 skips fuzzing)
set -euo pipefail
cd "$(dirname "$0")/.."
fuzz_seconds=${1:-20}
jobs=$(nproc)
scripts/setup.sh

echo "== build and test"
scripts/build.sh -DBAGQUOTE_WERROR=ON
ctest --test-dir "${BAGQUOTE_BUILD_DIR:-build}" --output-on-failure --parallel "$jobs"

echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
BAGQUOTE_BUILD_DIR=build-sanitize scripts/build.sh -DBAGQUOTE_WERROR=ON -DBAGQUOTE_SANITIZE=ON \
    -DBAGQUOTE_BUILD_BENCHMARKS=OFF
ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"

if [ "$fuzz_seconds" -gt 0 ]; then
    echo "== fuzz each target for $fuzz_seconds s"
    scripts/fuzz.sh "$fuzz_seconds"
fi

echo "== Debian package: build, install, run the installed programs, remove"
scripts/test-package.sh "${BAGQUOTE_BUILD_DIR:-build}"
