#!/usr/bin/env bash
# Times bagquote-cli --batch on a generated CSV of varied orders (1,000,000 rows unless given),
# with two columns of the user's own (a customer and an order number) that are copied through,
# and reports the wall time and peak resident memory of each of ROUNDS runs (3 unless given),
# then the best and the median: the machine may be shared, so a single run says little.
# With WARN_EVERY, one row in WARN_EVERY has a quantity with its unit ("2000个"), which
# --as-typed quotes with a warning on standard error: the cost of many messages.
#   bench/batch_benchmark.sh [ROWS] [BUILD_DIR] [ROUNDS] [WARN_EVERY]
set -euo pipefail
rows=${1:-1000000}
build_dir=${2:-build}
rounds=${3:-3}
warn_every=${4:-0}
cli=${BAGQUOTE_CLI:-$build_dir/cli/bagquote-cli}
[ -x "$cli" ] || { echo "build bagquote-cli first (scripts/build.sh)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v rows="$rows" -v warn_every="$warn_every" 'BEGIN {
    split("普通带手提带侧面,普通带手提不带侧面,普通打孔带侧面,平口袋(打孔无手提无侧面）,折叠式钱包袋,面粉袋,围裙", styles, ",")
    split("plain,laminated,none", fabrics, ",")
    print "customer,quantity,width,height,side,gsm,cloth-price,colors-fb,colors-side,style,fabric,invoice,order"
    srand(7)
    for (i = 0; i < rows; i++) {
        unit = warn_every > 0 && i % warn_every == 0 ? "个" : ""
        printf "客户%d,%d%s,%d,%d,%d,%d,%.1f,%d,%d,%s,%s,%s,PO-%07d\n",
            int(rand() * 500), 100 + int(rand() * 30000), unit, 20 + int(rand() * 40), 25 + int(rand() * 30),
            int(rand() * 15), 60 + int(rand() * 60), 10 + rand() * 4, int(rand() * 5),
            int(rand() * 3), styles[1 + int(rand() * 7)], fabrics[1 + int(rand() * 3)],
            (rand() < 0.5 ? "yes" : "no"), i
    }
}' > "$work/orders.csv"

echo "rows: $rows ($(du -h "$work/orders.csv" | cut -f1) of CSV)"
# Prints the best and the median of the numbers on standard input.
best_and_median() {
    sort -g | awk '{ v[NR] = $1 } END { printf "best %s, median %s", v[1], v[int((NR + 1) / 2)] }'
}

for mode in csv json; do
    flags=()
    [ "$mode" = json ] && flags=(--json)
    [ "$warn_every" -gt 0 ] && flags+=(--as-typed)
    : > "$work/times"
    : > "$work/memory"
    for round in $(seq "$rounds"); do
        /usr/bin/time -o "$work/time" -f "%e %U %S %M" \
            "$cli" --batch "$work/orders.csv" "${flags[@]}" > "$work/out" 2> "$work/messages"
        read -r seconds user system kilobytes < "$work/time"
        echo "$mode round $round: $seconds s wall, $(echo "$user + $system" | bc) s CPU," \
            "$((kilobytes / 1024)) MB peak resident, $(wc -l < "$work/out") lines out," \
            "$(wc -l < "$work/messages") messages"
        echo "$seconds" >> "$work/times"
        echo "$((kilobytes / 1024))" >> "$work/memory"
    done
    echo "$mode: wall s $(best_and_median < "$work/times"); peak MB $(best_and_median < "$work/memory")"
done
