#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the fuzz preset) into build-fuzz/ (or
# $BAGQUOTE_FUZZ_BUILD_DIR) and prints that directory. scripts/fuzz.sh and
# scripts/fuzz-campaign.sh run them.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BAGQUOTE_FUZZ_BUILD_DIR:-build-fuzz}
BAGQUOTE_PRESET=fuzz BAGQUOTE_BUILD_DIR=$build_dir scripts/build.sh -DBAGQUOTE_WERROR=ON >&2
echo "$build_dir"
