#!/usr/bin/env bash
# Times bagquote-cli --batch on a generated CSV of varied orders (1,000,000 rows unless given)
# and reports the wall time and peak resident memory.
#   bench/batch_benchmark.sh [ROWS] [BUILD_DIR]
set -euo pipefail
rows=${1:-1000000}
build_dir=${2:-build}
cli="$build_dir/cli/bagquote-cli"
[ -x "$cli" ] || { echo "build bagquote-cli first (scripts/build.sh)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v rows="$rows" 'BEGIN {
    split("普通带手提带侧面,普通带手提不带侧面,普通打孔带侧面,平口袋(打孔无手提无侧面）,折叠式钱包袋,面粉袋,围裙", styles, ",")
    split("plain,laminated,none", fabrics, ",")
    print "quantity,width,height,side,gsm,cloth-price,colors-fb,colors-side,style,fabric,invoice"
    srand(7)
    for (i = 0; i < rows; i++) {
        printf "%d,%d,%d,%d,%d,%.1f,%d,%d,%s,%s,%s\n",
            100 + int(rand() * 30000), 20 + int(rand() * 40), 25 + int(rand() * 30),
            int(rand() * 15), 60 + int(rand() * 60), 10 + rand() * 4, int(rand() * 5),
            int(rand() * 3), styles[1 + int(rand() * 7)], fabrics[1 + int(rand() * 3)],
            (rand() < 0.5 ? "yes" : "no")
    }
}' > "$work/orders.csv"

echo "rows: $rows ($(du -h "$work/orders.csv" | cut -f1) of CSV)"
for mode in csv json; do
    flags=()
    [ "$mode" = json ] && flags=(--json)
    /usr/bin/time -f "$mode: %e s wall, %U s user, %M KB peak resident" \
        "$cli" --batch "$work/orders.csv" "${flags[@]}" > "$work/out" 
    echo "   $(wc -l < "$work/out") lines out"
done
