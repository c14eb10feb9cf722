#!/usr/bin/env bash
# The real program against what a shell hands it: full disks, closed streams, file-size limits,
# special files, symbolic links, file modes and signals.
#   output_test.sh PATH_TO_BAGQUOTE_CLI
set -uo pipefail
cli=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# expect_failure NAME -- COMMAND...: exit 1 and one line on stderr with the reason.
expect_write_failure() {
    local name=$1 reason=$2
    shift 2
    "$@" 2> "$work/err"
    local code=$?
    [ "$code" -eq 1 ] || fail "$name: exit $code, expected 1"
    grep -q "$reason" "$work/err" || fail "$name: no \"$reason\" on stderr: $(cat "$work/err")"
    [ "$(wc -l < "$work/err")" -eq 1 ] || fail "$name: stderr is not one line: $(cat "$work/err")"
}

printf 'quantity,style\n' > "$work/orders.csv"
for i in $(seq 1 3000); do printf '%d,面粉袋\n' $((1000 + i)); done >> "$work/orders.csv"

# Every kind of output to a full disk or a closed standard output.
for arguments in "" "--json" "--breaks 1000,2000" "--batch $work/orders.csv" "--help" \
    "--print-prices"; do
    # shellcheck disable=SC2086
    expect_write_failure "[$arguments] > /dev/full" "No space left on device" \
        "$cli" $arguments
    # shellcheck disable=SC2086
    expect_write_failure "[$arguments] >&-" "Bad file descriptor" "$cli" $arguments >&-
done > /dev/full

# A file-size limit cuts a batch off: standard output and --output alike say so.
expect_write_failure "batch under ulimit -f" "File too large" \
    bash -c "ulimit -f 8 && exec \"\$0\" --batch \"\$1\" > \"\$2\"" \
    "$cli" "$work/orders.csv" "$work/limited.csv"
expect_write_failure "--output under ulimit -f" "File too large" \
    bash -c "ulimit -f 8 && exec \"\$0\" --batch \"\$1\" --output \"\$2\"" \
    "$cli" "$work/orders.csv" "$work/limited-output.csv"
ls "$work"/limited-output.csv.* > /dev/null 2>&1 && fail "--output under ulimit -f left its temporary file"

# A directory given as the batch file is named as one.
"$cli" --batch "$work" > /dev/null 2> "$work/err"
code=$?
[ "$code" -eq 2 ] || fail "--batch DIRECTORY: exit $code, expected 2"
grep -q "is a directory" "$work/err" || fail "--batch DIRECTORY: $(cat "$work/err")"

# --breaks-file: one quantity a line, full-width digits too.
printf '1000\r\n\n\xef\xbc\x92000\n' > "$work/breaks.txt"
"$cli" --breaks-file "$work/breaks.txt" > "$work/from-file.txt" || fail "--breaks-file failed"
"$cli" --breaks 1000,2000 | cmp -s - "$work/from-file.txt" || fail "--breaks-file differs from --breaks"

# "-" is standard output.
(cd "$work" && "$cli" --json --output - > "$work/dash.json") || fail "--output - failed"
[ -e "$work/-" ] && fail "--output - created a file named -"
grep -q unitPriceText "$work/dash.json" || fail "--output - wrote nothing to standard output"

# Standard output by its name in /proc (where /dev/stdout leads) and a FIFO are written to,
# never replaced. The link is the test's own, so that a program that replaces it harms nothing.
ln -s /proc/self/fd/1 "$work/stdout-link"
"$cli" --output "$work/stdout-link" > "$work/stdout.txt" || fail "--output to standard output failed"
[ -L "$work/stdout-link" ] || fail "--output replaced the link to standard output"
grep -q "单  价  为" "$work/stdout.txt" || fail "--output to standard output wrote nothing"
mkfifo "$work/fifo"
timeout 10 cat "$work/fifo" > "$work/from-fifo.txt" &
reader=$!
timeout 10 "$cli" --output "$work/fifo" || fail "--output FIFO failed"
[ -p "$work/fifo" ] || : > "$work/fifo"  # a reader still waiting gets its end of file
wait "$reader"
[ -p "$work/fifo" ] || fail "--output replaced the FIFO"
grep -q "单  价  为" "$work/from-fifo.txt" || fail "--output FIFO: the reader got nothing"

# A symbolic link is followed: its target is replaced, the link stays.
mkdir "$work/targets"
echo old > "$work/targets/real.csv"
ln -s targets/real.csv "$work/link.csv"
"$cli" --batch "$work/orders.csv" --output "$work/link.csv" || fail "--output through a link failed"
[ -L "$work/link.csv" ] || fail "--output replaced the symbolic link by a file"
head -c 9 "$work/targets/real.csv" | grep -q "quantity," || fail "the link's target was not written"
ln -s targets/new.csv "$work/dangling.csv"
"$cli" --output "$work/dangling.csv" || fail "--output through a dangling link failed"
[ -L "$work/dangling.csv" ] && [ -s "$work/targets/new.csv" ] || fail "dangling link not followed"
[ "$(ls "$work/targets" | wc -l)" -eq 2 ] || fail "temporary files left beside the target"

# An existing file keeps its mode.
echo old > "$work/private.csv"
chmod 600 "$work/private.csv"
"$cli" --output "$work/private.csv" || fail "--output onto a private file failed"
[ "$(stat -c %a "$work/private.csv")" = 600 ] || fail "mode $(stat -c %a "$work/private.csv"), expected 600"

# A signal during --output removes the temporary file, then the program dies of that signal.
# The program starts with the default action for each signal: a script's background job, or a
# test run started with a signal ignored (a background job of a shell without job control
# ignores SIGINT), would pass the ignoring on, and the program keeps a signal ignored as asked.
set -m
signals=(env --default-signal=INT,TERM,HUP,PIPE)
for signal in INT TERM HUP; do
    rm -f "$work/orders.fifo"
    mkfifo "$work/orders.fifo"
    "${signals[@]}" "$cli" --batch "$work/orders.fifo" --output "$work/signalled.csv" 2> /dev/null &
    program=$!
    exec 3> "$work/orders.fifo"
    cat "$work/orders.csv" >&3
    for _ in $(seq 50); do
        ls "$work"/signalled.csv.* > /dev/null 2>&1 && break
        sleep 0.1
    done
    ls "$work"/signalled.csv.* > /dev/null 2>&1 || fail "$signal: no temporary file to begin with"
    kill -s "$signal" "$program"
    wait "$program"
    code=$?
    kill "$program" 2> /dev/null
    exec 3>&-
    [ "$code" -eq $((128 + $(kill -l "$signal"))) ] || fail "$signal: exit $code, not death by signal"
    ls "$work"/signalled.csv.* > /dev/null 2>&1 && fail "$signal: the temporary file was left"
    [ -e "$work/signalled.csv" ] && fail "$signal: a half-written output appeared"
done

[ "$failures" -eq 0 ] && echo "all output checks passed"
exit $((failures > 0))
