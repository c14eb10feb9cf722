#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (or $BAGQUOTE_FUZZ_BUILD_DIR) and prints
# that directory. scripts/fuzz.sh and scripts/fuzz-campaign.sh run them.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BAGQUOTE_FUZZ_BUILD_DIR:-build-fuzz}
CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBAGQUOTE_FUZZ=ON -DBAGQUOTE_BUILD_WINDOW=OFF -DBUILD_TESTING=OFF \
    -DBAGQUOTE_BUILD_BENCHMARKS=OFF -DBAGQUOTE_WERROR=ON >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)" >&2
echo "$build_dir"
