#!/usr/bin/env bash
# Times bagquote-cli --batch on a generated CSV of varied orders (1,000,000 rows unless given),
# with two columns of the user's own (a customer and an order number) that are copied through,
# and reports the wall time and peak resident memory of each of ROUNDS runs (3 unless given),
# then the best and the median: the machine may be shared, so a single run says little.
# With WARN_EVERY, a second file holds the same orders with one row in WARN_EVERY changed so that
# --as-typed quotes it with a warning on standard error (a file here): by default its style is
# none of the seven (one of a few misspellings, as a spreadsheet typed by hand holds them), with
# WARNING=unit its quantity carries its unit ("2000个"). Both files are then quoted --as-typed,
# in turn in every round, and the script prints the medians side by side with their ratio: what
# the warnings cost against the same rows without them.
# BAGQUOTE_BATCH_MODES chooses the outputs timed (default "csv json").
#   bench/batch_benchmark.sh [ROWS] [BUILD_DIR] [ROUNDS] [WARN_EVERY] [WARNING]
set -euo pipefail
rows=${1:-1000000}
build_dir=${2:-build}
rounds=${3:-3}
warn_every=${4:-0}
warning=${5:-style}
cli=${BAGQUOTE_CLI:-$build_dir/cli/bagquote-cli}
[ -x "$cli" ] || { echo "build bagquote-cli first (scripts/build.sh)" >&2; exit 2; }
case $warning in style | unit) ;; *) echo "WARNING is style or unit" >&2; exit 2 ;; esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# orders WARN_EVERY: the orders, with a warning in one row in WARN_EVERY (none for 0).
orders() {
    awk -v rows="$rows" -v warn_every="$1" -v warning="$warning" 'BEGIN {
        split("普通带手提带侧面,普通带手提不带侧面,普通打孔带侧面,平口袋(打孔无手提无侧面）,折叠式钱包袋,面粉袋,围裙", styles, ",")
        split("普通带手提带侧,手提袋,平口袋(打孔无手提无侧面),面粉 袋,Apron", misspelt, ",")
        split("plain,laminated,none", fabrics, ",")
        print "customer,quantity,width,height,side,gsm,cloth-price,colors-fb,colors-side,style,fabric,invoice,order"
        srand(7)
        for (i = 0; i < rows; i++) {
            warned = warn_every > 0 && i % warn_every == 0
            unit = warned && warning == "unit" ? "个" : ""
            style = styles[1 + int(rand() * 7)]
            if (warned && warning == "style") style = misspelt[1 + (i / warn_every) % 5]
            printf "客户%d,%d%s,%d,%d,%d,%d,%.1f,%d,%d,%s,%s,%s,PO-%07d\n",
                int(rand() * 500), 100 + int(rand() * 30000), unit, 20 + int(rand() * 40), 25 + int(rand() * 30),
                int(rand() * 15), 60 + int(rand() * 60), 10 + rand() * 4, int(rand() * 5),
                int(rand() * 3), style, fabrics[1 + int(rand() * 3)],
                (rand() < 0.5 ? "yes" : "no"), i
        }
    }'
}

inputs=(orders)
orders 0 > "$work/orders.csv"
if [ "$warn_every" -gt 0 ]; then
    inputs+=(warned)
    orders "$warn_every" > "$work/warned.csv"
fi

echo "rows: $rows ($(du -h "$work/orders.csv" | cut -f1) of CSV)"
# Prints the median of the numbers on standard input.
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
# Prints the best and the median of the numbers on standard input.
best_and_median() {
    sort -g | awk '{ v[NR] = $1 } END { printf "best %s, median %s", v[1], v[int((NR + 1) / 2)] }'
}

for mode in ${BAGQUOTE_BATCH_MODES:-csv json}; do
    flags=()
    [ "$mode" = json ] && flags=(--json)
    [ "$warn_every" -gt 0 ] && flags+=(--as-typed)
    for input in "${inputs[@]}"; do
        : > "$work/$input.times" && : > "$work/$input.cpu" && : > "$work/$input.memory"
    done
    for round in $(seq "$rounds"); do
        # The files take turns in going first, so that neither always meets a cold cache.
        order=("${inputs[@]}")
        [ $((round % 2)) -eq 0 ] && [ ${#inputs[@]} -eq 2 ] && order=(warned orders)
        for input in "${order[@]}"; do
            /usr/bin/time -o "$work/time" -f "%e %U %S %M" \
                "$cli" --batch "$work/$input.csv" "${flags[@]}" > "$work/out" 2> "$work/messages"
            read -r seconds user system kilobytes < "$work/time"
            cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')
            echo "$mode $input round $round: $seconds s wall, $cpu s CPU," \
                "$((kilobytes / 1024)) MB peak resident, $(wc -l < "$work/out") lines out," \
                "$(wc -l < "$work/messages") messages"
            echo "$seconds" >> "$work/$input.times"
            echo "$cpu" >> "$work/$input.cpu"
            echo "$((kilobytes / 1024))" >> "$work/$input.memory"
        done
    done
    for input in "${inputs[@]}"; do
        echo "$mode $input: wall s $(best_and_median < "$work/$input.times");" \
            "CPU s $(best_and_median < "$work/$input.cpu");" \
            "peak MB $(best_and_median < "$work/$input.memory")"
    done
    if [ ${#inputs[@]} -eq 2 ]; then
        known=$(median < "$work/orders.times")
        warned=$(median < "$work/warned.times")
        known_cpu=$(median < "$work/orders.cpu")
        warned_cpu=$(median < "$work/warned.cpu")
        echo "$mode: one row in $warn_every with a warning ($warning) against none, medians:" \
            "wall $warned s / $known s = $(ratio "$warned" "$known")×," \
            "CPU $warned_cpu s / $known_cpu s = $(ratio "$warned_cpu" "$known_cpu")×"
    fi
done
