#!/usr/bin/env bash
# The engine and the report built for WebAssembly must compute what the native build computes:
# builds tests/wasm/quote_dump natively and with emscripten (the wasm preset), runs the
# WebAssembly one under node and compares the two outputs byte for byte. Then runs the engine's
# suites, built for WebAssembly, under node (once, rather than a node per test as ctest would).
#   tests/wasm/run_wasm_diff.sh
# The native build is $BAGQUOTE_BUILD_DIR (default build/); the WebAssembly one is the web
# edition's, $BAGQUOTE_WEB_BUILD_DIR (default build-web/), so the page and these programs share
# one WebAssembly build of the engine and the report.
set -euo pipefail
cd "$(dirname "$0")/../.."
native_dir=${BAGQUOTE_BUILD_DIR:-build}
wasm_dir=${BAGQUOTE_WEB_BUILD_DIR:-build-web}

[ -f "$native_dir/build.ninja" ] || BAGQUOTE_BUILD_DIR=$native_dir scripts/build.sh
cmake --build "$native_dir" --target quote_dump >/dev/null
if [ "$wasm_dir" = build-web ]; then
    BAGQUOTE_PRESET=wasm scripts/build.sh -DBAGQUOTE_WERROR=ON >/dev/null
else
    BAGQUOTE_PRESET=wasm BAGQUOTE_BUILD_DIR=$wasm_dir scripts/build.sh -DBAGQUOTE_WERROR=ON >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$native_dir/tests/wasm/quote_dump" >"$work/native.txt"
node "$wasm_dir/tests/wasm/quote_dump.js" >"$work/wasm.txt"

lines=$(wc -l <"$work/native.txt")
forms=$(grep -c '^form ' "$work/native.txt")
if cmp -s "$work/native.txt" "$work/wasm.txt"; then
    echo "WebAssembly and native agree byte for byte: $forms forms, each quoted twice, and" \
        "the conversions of 20000 numbers and texts ($lines lines)"
else
    differing=$(diff "$work/native.txt" "$work/wasm.txt" | grep -c '^[<>]' || true)
    echo "WebAssembly and native differ: $differing of $lines lines (< native, > WebAssembly):" >&2
    diff "$work/native.txt" "$work/wasm.txt" | head -n 40 >&2
    exit 1
fi

ran=""
for room in numbers form prices quote; do
    log="$work/engine_${room}_tests.log"
    node "$wasm_dir/tests/wasm/engine_tests/$room/engine_${room}_tests.js" --gtest_brief=1 \
        >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
    ran="$ran $room: $(grep -o '[0-9]* tests\? from [0-9]* test suites\? ran' "$log");"
done
echo "engine suites under node, a room each:$ran all passed"
