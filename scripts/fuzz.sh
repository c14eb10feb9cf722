#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time (default 20 s),
# starting from the corpora in fuzz/corpus: the seeds and what scripts/fuzz-campaign.sh found.
# Prints how many inputs each target ran and the coverage it reached (libFuzzer's cov:).
#   scripts/fuzz.sh [SECONDS_PER_TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
build_dir=$(scripts/fuzz-build.sh)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for seeds in fuzz/corpus/*/; do
    target=$(basename "$seeds")
    mkdir -p "$work/$target"
    # A target with a dictionary (fuzz/dictionaries) gets its words as mutations.
    dictionary=()
    [ ! -f "fuzz/dictionaries/$target.dict" ] || dictionary=(-dict="fuzz/dictionaries/$target.dict")
    # New inputs go to a scratch corpus; the seeds in the repository stay as they are.
    if "$build_dir/fuzz/fuzz_$target" "$work/$target" "$seeds" -max_total_time="$seconds" \
        -max_len=4096 -rss_limit_mb=1024 -artifact_prefix="$work/" -print_final_stats=1 \
        "${dictionary[@]}" \
        >"$work/$target.log" 2>&1; then
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$target.log" | grep -o '[0-9]*$')
        cov=$(grep -o 'cov: [0-9]*' "$work/$target.log" | tail -n 1)
        echo "fuzz_$target: ${runs:-?} inputs in ${seconds} s, ${cov:-cov: ?}, no failure"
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
