#!/usr/bin/env bash
# Builds and runs the engine benchmarks. Extra arguments go to the benchmark program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
scripts/build.sh -DBAGQUOTE_BUILD_BENCHMARKS=ON >/dev/null
"${BAGQUOTE_BUILD_DIR:-build}/bench/quote_benchmark" "$@"
