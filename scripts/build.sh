#!/usr/bin/env bash
# Configures and builds one of the presets of CMakePresets.json: $BAGQUOTE_PRESET (default dev),
# into its directory (build/ for dev and app, build-web/ for wasm, build-<preset>/ for the
# others) or $BAGQUOTE_BUILD_DIR. Extra arguments go to cmake.
#   BAGQUOTE_PRESET=sanitize scripts/build.sh -DBAGQUOTE_WERROR=ON
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${BAGQUOTE_PRESET:-dev}
# emscripten's JavaScript optimiser needs node-acorn, which Debian installs here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
if [ -n "${BAGQUOTE_BUILD_DIR:-}" ]; then
    cmake --preset "$preset" -B "$BAGQUOTE_BUILD_DIR" "$@" >/dev/null
    cmake --build "$BAGQUOTE_BUILD_DIR" --parallel "$(nproc)"
else
    cmake --preset "$preset" "$@" >/dev/null
    cmake --build --preset "$preset" --parallel "$(nproc)"
fi
