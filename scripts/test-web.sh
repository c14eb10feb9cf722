#!/usr/bin/env bash
# Tests the web edition: builds it (scripts/build-web.sh, warnings as errors), holds its
# WebAssembly core against the native bagquote-cli on the worked examples and thousands of
# generated forms under node, and its quote letter against bagquote-cli --letter, drives the page
# in headless Chromium through chromium-driver (the dialog's letter too), gives it other price
# books, throws random and mutated addresses at it, tests it as an app
# (manifest, offline, a new build, opened from disk) and audits it with axe-core (npm, installed
# into tests/web/node_modules).
# Screenshots of both layouts and the report dialog go to build-web/screenshots/.
#   scripts/test-web.sh   (the native build is $BAGQUOTE_BUILD_DIR, default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
native_dir=${BAGQUOTE_BUILD_DIR:-build}
web_dir=${BAGQUOTE_WEB_BUILD_DIR:-build-web}
[ -x "$native_dir/cli/bagquote-cli" ] || BAGQUOTE_BUILD_DIR=$native_dir scripts/build.sh
scripts/build-web.sh -DBAGQUOTE_WERROR=ON >/dev/null
# The quotes the tests compare and the page does not call, in a module of their own.
NODE_PATH=/usr/share/nodejs cmake --build "$web_dir" --target bagquote_test_core >/dev/null
npm ci --prefix tests/web --no-audit --no-fund >/dev/null

echo "-- the WebAssembly core against bagquote-cli"
NODE_PATH=/usr/share/nodejs node tests/web/core_matches_cli.js "$web_dir/site" \
    "$web_dir/tests/web" "$native_dir/cli/bagquote-cli"

echo "-- the page's quote letter against bagquote-cli --letter"
NODE_PATH=/usr/share/nodejs node tests/web/letter_matches_cli.js "$web_dir/site" \
    "$native_dir/cli/bagquote-cli"

echo "-- the page in headless Chromium"
/usr/bin/python3 tests/web/browser_test.py "$web_dir/site" "$native_dir/cli/bagquote-cli" \
    "$web_dir/screenshots"

echo "-- layout: the notes in their frames, the phone's dialog at its price, whole values"
/usr/bin/python3 tests/web/layout_test.py "$web_dir/site"

echo "-- the price book: prices.json beside the page, a bad one, none, an address's book"
/usr/bin/python3 tests/web/price_book_test.py "$web_dir/site" "$native_dir/cli/bagquote-cli"

echo "-- the quote letter: printed as the core makes it, its choices, a book with rates"
for test in letter_test letter_choices_test; do
    /usr/bin/python3 "tests/web/$test.py" "$web_dir/site" "$native_dir/cli/bagquote-cli" \
        "$web_dir/screenshots"
done

echo "-- the quotes kept in the browser: saved, listed, reopened, deleted, storage refused"
/usr/bin/python3 tests/web/saved_quotes_test.py "$web_dir/site" "$native_dir/cli/bagquote-cli" \
    "$web_dir/screenshots"

echo "-- random and mutated addresses"
/usr/bin/python3 tests/web/address_test.py "$web_dir/site"

echo "-- the page as an app: manifest, a first visit's fetches, offline, a new build, from disk"
/usr/bin/python3 tests/web/app_test.py "$web_dir/site" "$native_dir/cli/bagquote-cli"

echo "-- axe-core in six states at 1280 and 375 pixels"
/usr/bin/python3 tests/web/axe_audit.py "$web_dir/site"
