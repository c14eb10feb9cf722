#!/usr/bin/env bash
# Configures and builds one of the presets of CMakePresets.json: $BAGQUOTE_PRESET (default dev),
# into its directory (build/ for dev, build-<preset>/ for the others) or $BAGQUOTE_BUILD_DIR.
# Extra arguments go to cmake.
#   BAGQUOTE_PRESET=sanitize scripts/build.sh -DBAGQUOTE_WERROR=ON
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${BAGQUOTE_PRESET:-dev}
default_dir=build
[ "$preset" = dev ] || default_dir=build-$preset
build_dir=${BAGQUOTE_BUILD_DIR:-$default_dir}
# emscripten's JavaScript optimiser needs node-acorn, which Debian installs here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
cmake --preset "$preset" -B "$build_dir" "$@" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
