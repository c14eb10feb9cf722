#!/usr/bin/env bash
# A batch's messages through the real program: standard output, standard error and the exit code
# of files with every kind of warning and error equal the golden ones byte for byte, small files
# in full and large ones (many chunks of rows, many blocks of messages, a message larger than a
# block) by their SHA-256.
#   messages_test.sh PATH_TO_BAGQUOTE_CLI GOLDEN_DIR
# With BAGQUOTE_BLESS=1 it writes the golden files from the program instead.
set -uo pipefail
cli=$(realpath "$1")
golden=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The small file's rows, 400 times over, then a style of 70,000 letters and a quote left open.
large_file() {
    head -n 1 "$golden/orders.csv"
    for _ in $(seq 400); do tail -n +2 "$golden/orders.csv"; done
    printf '亥,2000,40,45,10,80,12,1,0,%s,plain,no\r\n' "$(head -c 70000 /dev/zero | tr '\0' x)"
    printf '子,"2000,40\r\n'
}
large_file > "$work/large.csv"

# name, input, arguments: a golden .out and .err for the small files, a line of checksums.txt
# for the large one.
cases=(
    "as-typed|$golden/orders.csv|--as-typed"
    "checked-json|$golden/orders.csv|--json"
    "gbk-as-typed|$golden/orders-gbk.csv|--as-typed"
    "large-as-typed|$work/large.csv|--as-typed"
    "large-checked-json|$work/large.csv|--json"
    "large-as-typed-json|$work/large.csv|--as-typed --json"
)
[ "${BAGQUOTE_BLESS:-0}" = 1 ] && : > "$golden/checksums.txt"
for case in "${cases[@]}"; do
    IFS='|' read -r name input arguments <<< "$case"
    # shellcheck disable=SC2086
    "$cli" --batch "$input" $arguments > "$work/$name.out" 2> "$work/$name.err"
    code=$?
    if [[ $name == large-* ]]; then
        line="$name exit $code out $(sha256sum < "$work/$name.out" | cut -c1-64)"
        line+=" err $(sha256sum < "$work/$name.err" | cut -c1-64)"
        if [ "${BAGQUOTE_BLESS:-0}" = 1 ]; then
            echo "$line" >> "$golden/checksums.txt"
        elif ! grep -qxF "$line" "$golden/checksums.txt"; then
            fail "$name: $line, expected $(grep "^$name " "$golden/checksums.txt")"
        fi
        continue
    fi
    echo "$code" > "$work/$name.exit"
    for stream in out err exit; do
        if [ "${BAGQUOTE_BLESS:-0}" = 1 ]; then
            cp "$work/$name.$stream" "$golden/$name.$stream"
        elif ! cmp -s "$work/$name.$stream" "$golden/$name.$stream"; then
            fail "$name: standard $stream differs from the golden one:"
            diff -a "$golden/$name.$stream" "$work/$name.$stream" | head -n 20 >&2
        fi
    done
done

[ "$failures" -eq 0 ] && echo "all message checks passed"
exit $((failures > 0))
