#!/usr/bin/env bash
# Tests the web edition: builds it (scripts/build-web.sh, warnings as errors), holds its
# WebAssembly core against the native bagquote-cli on the worked examples and thousands of
# generated forms under node, and drives the page in headless Chromium through chromium-driver.
# Screenshots of both layouts and the report dialog go to build-web/screenshots/.
#   scripts/test-web.sh   (the native build is $BAGQUOTE_BUILD_DIR, default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
native_dir=${BAGQUOTE_BUILD_DIR:-build}
web_dir=${BAGQUOTE_WEB_BUILD_DIR:-build-web}
[ -x "$native_dir/cli/bagquote-cli" ] || BAGQUOTE_BUILD_DIR=$native_dir scripts/build.sh
scripts/build-web.sh -DBAGQUOTE_WERROR=ON >/dev/null

echo "-- the WebAssembly core against bagquote-cli"
NODE_PATH=/usr/share/nodejs node tests/web/core_matches_cli.js "$web_dir/site" \
    "$native_dir/cli/bagquote-cli"

echo "-- the page in headless Chromium"
/usr/bin/python3 tests/web/browser_test.py "$web_dir/site" "$native_dir/cli/bagquote-cli" \
    "$web_dir/screenshots"
