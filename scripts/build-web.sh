#!/usr/bin/env bash
# Builds the web edition with Debian's emscripten (the wasm preset) into build-web/: the page in
# build-web/site/ and the same files packed as build-web/bagquote-web-VERSION.tar.gz, ready to
# upload to any static web host. Extra arguments go to cmake (the contact details, for example).
#   scripts/build-web.sh [-DBAGQUOTE_HOME_PAGE_URL=https://...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The page needs neither the engine's suites for WebAssembly nor GoogleTest.
BAGQUOTE_PRESET=wasm BAGQUOTE_BUILD_DIR=${BAGQUOTE_WEB_BUILD_DIR:-build-web} scripts/build.sh \
    -DBUILD_TESTING=OFF "$@"
build_dir=${BAGQUOTE_WEB_BUILD_DIR:-build-web}
echo "The page: $build_dir/site/index.html"
ls "$build_dir"/bagquote-web-*.tar.gz
