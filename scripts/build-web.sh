#!/usr/bin/env bash
# Builds the web edition with Debian's emscripten (the wasm preset) into build-web/: the page in
# build-web/site/ and the same files packed as build-web/bagquote-web-VERSION.tar.gz, ready to
# upload to any static web host. Extra arguments go to cmake (the contact details, for example).
# The same build directory holds the WebAssembly programs that tests/wasm/run_wasm_diff.sh
# runs, so the engine and the report are compiled for WebAssembly once for both.
#   scripts/build-web.sh [-DBAGQUOTE_HOME_PAGE_URL=https://...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh web
build_dir=${BAGQUOTE_WEB_BUILD_DIR:-build-web}
# emscripten's JavaScript optimiser needs node-acorn, which Debian installs here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# The page alone (the web build preset): neither the engine's suites nor GoogleTest.
if [ "$build_dir" = build-web ]; then
    cmake --preset wasm "$@" >/dev/null
    cmake --build --preset web --parallel "$(nproc)"
else
    cmake --preset wasm -B "$build_dir" "$@" >/dev/null
    cmake --build "$build_dir" --target bagquote_web --parallel "$(nproc)"
fi
echo "The page: $build_dir/site/index.html"
ls "$build_dir"/bagquote-web-*.tar.gz
