#!/usr/bin/env bash
# A long fuzzing campaign: runs each libFuzzer target in turn for a number of executions (10
# million unless given; the batch target a tenth of that, its inputs are whole CSV files), then
# merges what it found into the target's corpus in fuzz/corpus, keeping only the inputs that reach
# new edges, so that scripts/fuzz.sh starts from them. Prints, per target, the corpus and its
# coverage (libFuzzer's cov:) before and after, and the executions run. Logs and any failing input
# stay in the build directory's campaign/ folder.
#   scripts/fuzz-campaign.sh [RUNS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10000000}
shift $(( $# > 0 ? 1 : 0 ))
build_dir=$(scripts/fuzz-build.sh)
campaign="$build_dir/campaign"
mkdir -p "$campaign"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for seeds in fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done
fi
options=(-max_len=4096 -rss_limit_mb=1024 -artifact_prefix="$campaign/")

# "cov: 164 ft: 486 corp: 191/5892b" of libFuzzer's INITED line for a corpus, run once each.
corpus_figures() {
    "$build_dir/fuzz/fuzz_$1" "${options[@]}" -runs=0 "$2" 2>&1 |
        sed -n 's/.*INITED \(cov: [0-9]* ft: [0-9]* corp: [0-9]*\/[0-9a-zA-Z]*\).*/\1/p' | tail -n 1
}

status=0
for target in "${targets[@]}"; do
    corpus=fuzz/corpus/$target
    target_runs=$runs
    [ "$target" != batch ] || target_runs=$(( runs / 10 ))
    before=$(corpus_figures "$target" "$corpus")
    found="$campaign/$target"
    rm -rf "$found"
    mkdir -p "$found"
    dictionary=()
    [ ! -f "fuzz/dictionaries/$target.dict" ] || dictionary=(-dict="fuzz/dictionaries/$target.dict")
    start=$(date +%s)
    # New inputs go to a scratch corpus; only the merge below changes the committed one.
    if ! nice "$build_dir/fuzz/fuzz_$target" "$found" "$corpus" "${options[@]}" \
            -runs="$target_runs" -print_final_stats=1 "${dictionary[@]}" \
            >"$campaign/$target.log" 2>&1; then
        echo "fuzz_$target: FAILED, see $campaign/$target.log" >&2
        status=1
    fi
    seconds=$(( $(date +%s) - start ))
    executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$campaign/$target.log")
    final=$(grep -o 'cov: [0-9]*' "$campaign/$target.log" | tail -n 1)
    # Merged on edges alone (no hit counts), which keeps the corpus small, its coverage whole.
    nice "$build_dir/fuzz/fuzz_$target" -merge=1 -use_counters=0 "${options[@]}" "$corpus" "$found" \
        >"$campaign/$target.merge.log" 2>&1
    after=$(corpus_figures "$target" "$corpus")
    echo "fuzz_$target: ${executed:-?} executions in $seconds s (last $final);" \
         "corpus before: $before; after merging: $after"
done
exit $status
