#!/usr/bin/env bash
# A batch's messages through the real program: standard output, standard error and the exit code
# of files with every kind of warning and error equal the golden ones byte for byte, small files
# in full and large ones (many chunks of rows, many blocks of messages, a message larger than a
# block) by their SHA-256; and a signal that ends a batch leaves no message of a quoted row
# unwritten.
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

# Orders from a pipe held open, one row in four with a style that is none of the seven: the
# program quotes what it has read and waits for more. A signal then ends it, and every warning of
# a row whose quote is on standard output must be on standard error, as whole lines in order.
awk 'BEGIN {
    print "customer,quantity,style"
    for (i = 0; i < 10000; i++) printf "客户%d,%d,%s\n", i, 1000 + i, i % 4 == 0 ? "手提袋" : "面粉袋"
}' > "$work/streamed.csv"
"$cli" --batch "$work/streamed.csv" --as-typed > /dev/null 2> "$work/streamed.err"

# check_streamed NAME CODE SIGNAL: the program died of SIGNAL, and its standard error is the
# start of the whole run's, in whole lines, with every warning up to its last quoted row.
check_streamed() {
    local name=$1 code=$2 signal=$3
    [ "$code" -eq $((128 + $(kill -l "$signal"))) ] || fail "$name: exit $code, not death by $signal"
    local size
    size=$(stat -c %s "$work/signalled.err")
    cmp -s -n "$size" "$work/signalled.err" "$work/streamed.err" ||
        fail "$name: standard error is not the start of the messages"
    [ "$size" -eq 0 ] || [ "$(tail -c 1 "$work/signalled.err" | od -An -c | tr -d ' ')" = '\n' ] ||
        fail "$name: the last message is cut off"
    # The "line" column of the last whole row on standard output.
    local last
    last=$(grep -a $'\r$' "$work/signalled.out" | tail -n 1 | cut -d , -f 4)
    [[ $last =~ ^[0-9]+$ ]] || fail "$name: no quoted row on standard output before the signal"
    local owed
    owed=$(awk -v last="${last:-0}" '{ split($3, n, ":"); if (n[1] + 0 <= last) ++owed }
        END { print owed + 0 }' "$work/streamed.err")
    [ "$(wc -l < "$work/signalled.err")" -ge "$owed" ] ||
        fail "$name: $(wc -l < "$work/signalled.err") messages, but rows up to line $last owe $owed"
}

# The program starts with the default action for each signal: a script's background job, or a
# test run started with a signal ignored (a background job of a shell without job control
# ignores SIGINT), would pass the ignoring on, and the program keeps a signal ignored as asked.
set -m
signals=(env --default-signal=INT,TERM,HUP,PIPE)
for signal in INT TERM HUP; do
    rm -f "$work/orders.fifo"
    mkfifo "$work/orders.fifo"
    "${signals[@]}" "$cli" --batch - --as-typed < "$work/orders.fifo" > "$work/signalled.out" \
        2> "$work/signalled.err" &
    program=$!
    exec 3> "$work/orders.fifo"
    cat "$work/streamed.csv" >&3
    # Two chunks of rows quoted and out; the program then waits for the rest of the pipe.
    for _ in $(seq 300); do
        [ "$(wc -l < "$work/signalled.out")" -gt 4096 ] && break
        sleep 0.1
    done
    sleep 0.5
    kill -s "$signal" "$program"
    wait "$program"
    code=$?
    exec 3>&-
    check_streamed "$signal from a pipe held open" "$code" "$signal"
done

# A reader that stops early: the program dies of SIGPIPE with its messages so far written.
"${signals[@]}" "$cli" --batch "$work/streamed.csv" --as-typed 2> "$work/signalled.err" |
    head -c 2000 > "$work/signalled.out"
code=${PIPESTATUS[0]}
check_streamed "a reader that stops" "$code" PIPE

[ "$failures" -eq 0 ] && echo "all message checks passed"
exit $((failures > 0))
