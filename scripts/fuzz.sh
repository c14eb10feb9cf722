#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time (default 20 s),
# starting from the seed corpora in fuzz/corpus. Prints how many inputs each target ran.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
build_dir=${BAGQUOTE_FUZZ_BUILD_DIR:-build-fuzz}
BAGQUOTE_PRESET=fuzz BAGQUOTE_BUILD_DIR=$build_dir scripts/build.sh -DBAGQUOTE_WERROR=ON

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for seeds in fuzz/corpus/*/; do
    target=$(basename "$seeds")
    mkdir -p "$work/$target"
    # New inputs go to a scratch corpus; the seeds in the repository stay as they are.
    if "$build_dir/fuzz/fuzz_$target" "$work/$target" "$seeds" -max_total_time="$seconds" \
        -max_len=4096 -rss_limit_mb=1024 -artifact_prefix="$work/" -print_final_stats=1 \
        >"$work/$target.log" 2>&1; then
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$target.log" | grep -o '[0-9]*$')
        echo "fuzz_$target: ${runs:-?} inputs in ${seconds} s, no failure"
    else
        echo "fuzz_$target: FAILED" >&2
        tail -n 40 "$work/$target.log" >&2
        for artifact in "$work"/crash-* "$work"/leak-* "$work"/timeout-*; do
            [ -e "$artifact" ] && { echo "input: $artifact" >&2; od -c "$artifact" | head -n 20 >&2; }
        done
        status=1
    fi
done
exit $status
