#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh -DBAGQUOTE_WERROR=ON
ctest --test-dir "${BAGQUOTE_BUILD_DIR:-build}" --output-on-failure --parallel "$(nproc)"
