#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time (default 20 s),
# starting from the corpora in fuzz/corpus: the seeds and what scripts/fuzz-campaign.sh found.
# Prints how many inputs each target ran and the coverage it reached (libFuzzer's cov:). For a
# target that fails (a crash, a leak, an input over the memory limit, a slow input) it prints, on
# standard output, the seed libFuzzer drew, the input it kept, the command that runs that input
# again and the end of the log; the log and the input stay in the build directory's
# fuzz-failures/ folder after the run. BAGQUOTE_FUZZ_SEED makes every target draw that seed.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
build_dir=$(scripts/fuzz-build.sh)
failures="$build_dir/fuzz-failures"
rm -rf "$failures"

work=$(mktemp -d)
# Removing the scratch corpora must not decide the exit status.
trap 'rm -rf "$work" || true' EXIT
seed=()
[ -z "${BAGQUOTE_FUZZ_SEED:-}" ] || seed=(-seed="$BAGQUOTE_FUZZ_SEED")
status=0
for seeds in fuzz/corpus/*/; do
    target=$(basename "$seeds")
    mkdir -p "$work/$target" "$failures/$target"
    # A target with a dictionary (fuzz/dictionaries) gets its words as mutations.
    dictionary=()
    [ ! -f "fuzz/dictionaries/$target.dict" ] || dictionary=(-dict="fuzz/dictionaries/$target.dict")
    log="$failures/$target/log"
    # New inputs go to a scratch corpus; the seeds in the repository stay as they are. An input
    # that takes more than -timeout seconds counts as a failure, as one over -rss_limit_mb (which
    # is also the limit of a single allocation) does.
    if "$build_dir/fuzz/fuzz_$target" "$work/$target" "$seeds" -max_total_time="$seconds" \
        -max_len=4096 -rss_limit_mb=1024 -timeout=60 -artifact_prefix="$failures/$target/" \
        -print_final_stats=1 "${seed[@]}" "${dictionary[@]}" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 || true)
        echo "fuzz_$target: ${runs:-?} inputs in ${seconds} s, ${cov:-cov: ?}, no failure"
        rm -rf "${failures:?}/$target"
        continue
    fi
    status=1
    drawn=$(sed -n 's/^INFO: Seed: *//p' "$log" | head -n 1)
    echo "fuzz_$target: FAILED (seed ${drawn:-?}; log $log)"
    found=0
    for input in "$failures/$target"/*; do
        [ "$input" != "$log" ] || continue
        found=1
        echo "  input kept: $input ($(stat -c %s "$input") bytes); run it again with:"
        echo "    $build_dir/fuzz/fuzz_$target -rss_limit_mb=1024 $input"
    done
    [ "$found" -eq 1 ] || echo "  no input kept: the log tells why"
    echo "  the log's last 40 lines:"
    tail -n 40 "$log" | sed 's/^/  | /'
done
rmdir "$failures"/* "$failures" 2> /dev/null || true
exit $status
