#!/usr/bin/env bash
# The SQLite register against what can happen to a file: a program killed while saving, two
# programs saving at once, a full disk, a read-only register, a lock held too long, a file that
# is no register, a register of a newer version, and hostile texts on the command line.
#   register_faults.sh PATH_TO_BAGQUOTE_CLI PATH_TO_REGISTER_TOOL
set -uo pipefail
cli=$(realpath "$1")
tool=$(realpath "$2")
work=$(mktemp -d)
mounted=()
cleanup() {
    for point in "${mounted[@]}"; do umount "$point" 2> /dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
export HOME="$work/home" XDG_DATA_HOME="$work/data"
unset BAGQUOTE_REGISTER

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# expect NAME CODE TEXT -- COMMAND...: the exit code and one line on stderr holding TEXT.
expect() {
    local name=$1 code=$2 text=$3
    shift 4
    "$@" > "$work/out" 2> "$work/err"
    local got=$?
    [ "$got" -eq "$code" ] || fail "$name: exit $got, expected $code: $(cat "$work/err")"
    grep -qF -- "$text" "$work/err" || fail "$name: no \"$text\" on stderr: $(cat "$work/err")"
    [ "$(wc -l < "$work/err")" -eq 1 ] || fail "$name: stderr is not one line: $(cat "$work/err")"
}

integrity_ok() {
    [ "$("$tool" integrity "$1")" = "ok" ] || fail "$2: the integrity check failed"
}

# A small file system of its own: a tmpfs where mounting is allowed (as root), else none.
small_file_system() {
    local point=$1 size=$2
    mkdir -p "$point"
    if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o "size=$size" tmpfs "$point" 2> /dev/null; then
        mounted+=("$point")
        return 0
    fi
    return 1
}

echo "== a program killed with SIGKILL in the middle of 10,000 saves"
register="$work/killed.sqlite3"
: > "$work/returned"
"$tool" save-loop "$register" 10000 killed > "$work/returned" 2> "$work/loop-err" &
saver=$!
# Killed at a moment of the run's own choosing, once some hundreds have returned.
target=$((300 + RANDOM % 700))
for _ in $(seq 1 600); do
    [ "$(wc -l < "$work/returned")" -ge "$target" ] && break
    sleep 0.05
done
sleep "0.0$((RANDOM % 10))"
kill -KILL "$saver"
wait "$saver" 2> /dev/null
returned=$(wc -l < "$work/returned")
[ "$returned" -ge "$target" ] || fail "SIGKILL: only $returned saves returned before the kill"
[ "$returned" -lt 10000 ] || fail "SIGKILL: the loop finished before it was killed"
integrity_ok "$register" "SIGKILL"
"$tool" numbers "$register" > "$work/kept" || fail "SIGKILL: the register cannot be read"
missing=$(sort "$work/returned" | comm -23 - <(sort "$work/kept") | wc -l)
[ "$missing" -eq 0 ] || fail "SIGKILL: $missing saves that had returned are missing"
[ "$(sort "$work/kept" | uniq -d | wc -l)" -eq 0 ] || fail "SIGKILL: a number is used twice"
echo "   killed after $returned returned saves; $(wc -l < "$work/kept") in the register"
# The register goes on where it stopped.
next=$("$cli" --register "$register" --save --customer after | tail -1)
grep -qxF "$next" "$work/kept" && fail "SIGKILL: the next save reused $next"

echo "== two programs saving 1,000 quotes each at once"
register="$work/shared.sqlite3"
"$tool" save-loop "$register" 1000 first > "$work/first" 2> "$work/first-err" &
one=$!
"$tool" save-loop "$register" 1000 second > "$work/second" 2> "$work/second-err" &
two=$!
wait "$one" || fail "two programs: the first failed: $(head -3 "$work/first-err")"
wait "$two" || fail "two programs: the second failed: $(head -3 "$work/second-err")"
[ "$(cat "$work/first" "$work/second" | sort -u | wc -l)" -eq 2000 ] \
    || fail "two programs: not 2,000 distinct numbers returned"
[ "$("$tool" numbers "$register" | sort -u | wc -l)" -eq 2000 ] \
    || fail "two programs: not 2,000 distinct numbers in the register"
integrity_ok "$register" "two programs"

echo "== a full disk"
# Larger than the log grows before SQLite writes it back into the file (1,000 pages).
if small_file_system "$work/small" 12m; then
    # The disk fills while a program saves: its saves fail and then go on once there is room.
    register="$work/small/register.sqlite3"
    : > "$work/filled"
    "$tool" save-loop "$register" 400 filling 5 > "$work/filled" 2> "$work/loop-err" &
    saver=$!
    for _ in $(seq 1 100); do [ -s "$work/filled" ] && break; sleep 0.05; done
    dd if=/dev/zero of="$work/small/filler" bs=4k > /dev/null 2>&1
    sleep 0.3
    expect "save on a full disk" 1 "cannot save to the register $register: database or disk is full" \
        -- "$cli" --register "$register" --save --customer refused
    [ -s "$work/out" ] && fail "full disk: a report was printed for a quote not saved"
    rm "$work/small/filler"
    wait "$saver" && fail "full disk: no save failed while the disk was full"
    grep -qF "cannot save to the register $register: database or disk is full" "$work/loop-err" \
        || fail "full disk: the saving program said: $(head -2 "$work/loop-err")"
    integrity_ok "$register" "full disk"
    "$tool" numbers "$register" > "$work/kept"
    sort "$work/filled" | cmp -s - <(sort "$work/kept") \
        || fail "full disk: the register is not exactly the saves that returned"
    echo "   $(wc -l < "$work/filled") saves returned, $(wc -l < "$work/loop-err") failed on the full disk"
    # A register cannot even be made: nothing is left of the attempt.
    dd if=/dev/zero of="$work/small/filler" bs=4k > /dev/null 2>&1
    "$cli" --register "$work/small/new.sqlite3" --save > "$work/out" 2> "$work/err" \
        && fail "full disk: a register was made"
    grep -qF "cannot make the register $work/small/new.sqlite3: " "$work/err" \
        || fail "full disk: making a register said: $(cat "$work/err")"
    # shellcheck disable=SC2012
    [ -z "$(ls "$work/small" | grep -v -e '^filler$' -e '^register.sqlite3')" ] \
        || fail "full disk: files left: $(ls "$work/small")"
else
    # Without a file system of its own, a file-size limit stands in for the full disk.
    echo "   (no tmpfs can be mounted: a file-size limit stands in for the full disk)"
    register="$work/limited.sqlite3"
    "$cli" --register "$register" --save --customer first > /dev/null || fail "file-size limit: first save"
    "$tool" numbers "$register" > "$work/before-full"
    note=$(head -c 1900 /dev/zero | tr '\0' n)
    for _ in $(seq 1 40); do
        bash -c 'ulimit -f 96 && exec "$@"' -- "$cli" --register "$register" --save --note "$note" \
            > /dev/null 2> "$work/err" || break
    done
    grep -qF "the register $register: " "$work/err" || fail "file-size limit: $(cat "$work/err")"
    integrity_ok "$register" "file-size limit"
fi

echo "== a read-only register"
register_folder="$work/readonly"
if small_file_system "$register_folder" 4m; then
    register="$register_folder/register.sqlite3"
    "$cli" --register "$register" --save --customer kept > /dev/null || fail "read-only: first save"
    mount -o remount,ro "$register_folder" || fail "read-only: cannot remount"
else
    mkdir -p "$register_folder"
    register="$register_folder/register.sqlite3"
    "$cli" --register "$register" --save --customer kept > /dev/null || fail "read-only: first save"
    chmod 0444 "$register"
fi
expect "save to a read-only register" 1 "cannot write to the register $register: it is read-only" \
    -- "$cli" --register "$register" --save --customer refused
"$cli" --register "$register" register list > "$work/list" 2> "$work/err" \
    || fail "read-only: it cannot even be listed: $(cat "$work/err")"
grep -q kept "$work/list" || fail "read-only: the list lacks the quote"

echo "== a register locked by another program longer than the timeout"
register="$work/locked.sqlite3"
"$cli" --register "$register" --save > /dev/null || fail "lock: first save"
: > "$work/lock"
"$tool" hold-lock "$register" 8 > "$work/lock" &
holder=$!
for _ in $(seq 1 100); do grep -q locked "$work/lock" && break; sleep 0.05; done
started=$(date +%s)
expect "save while locked" 1 "cannot save to the register $register: database is locked" \
    -- "$cli" --register "$register" --save
[ $(($(date +%s) - started)) -ge 4 ] || fail "lock: gave up before the timeout"
wait "$holder"
[ "$("$tool" numbers "$register" | wc -l)" -eq 1 ] || fail "lock: something was saved"
"$cli" --register "$register" --save > /dev/null || fail "lock: a save after the lock ended failed"

echo "== a file that is no register, and a register of a newer version"
printf 'quantity,width\n2000,30\n' > "$work/orders.csv"
cp "$work/orders.csv" "$work/orders.before"
expect "save into a CSV file" 2 "$work/orders.csv is not a quote register (not a SQLite database)" \
    -- "$cli" --register "$work/orders.csv" --save
expect "list a CSV file" 2 "is not a quote register" -- "$cli" --register "$work/orders.csv" register list
cmp -s "$work/orders.csv" "$work/orders.before" || fail "no register: the file was written"
ls "$work"/orders.csv?* > /dev/null 2>&1 && fail "no register: files were made beside it"
register="$work/newer.sqlite3"
"$cli" --register "$register" --save > /dev/null || fail "newer: first save"
"$tool" set-version "$register" 99 > /dev/null || fail "newer: cannot set the version"
cp "$register" "$work/newer.before"
expect "save into a newer register" 2 "was made by a newer version of bagquote (register version 99" \
    -- "$cli" --register "$register" --save
expect "list a newer register" 2 "it is left as it is" -- "$cli" --register "$register" register list
cmp -s "$register" "$work/newer.before" || fail "newer: the file was written"

echo "== hostile texts on the command line"
register="$work/texts.sqlite3"
for text in "O'Brien \"Bags\"'); DROP TABLE quotes; --" $'\u200F\u05E9\u05DC\u05D5\u05DD \u202Eevil\u202C' \
    '%_\ 华联'; do
    number=$("$cli" --register "$register" --save --customer "$text" --note "$text" | sed -n 's/^报价编号：//p')
    [ -n "$number" ] || fail "hostile text not saved: $text"
    "$cli" --register "$register" register show "$number" --json > "$work/shown.json"
    TEXT="$text" python3 -c 'import json, os, sys
quote = json.load(open(sys.argv[1]))
sys.exit(0 if quote["customer"] == os.environ["TEXT"] == quote["note"] else 1)' "$work/shown.json" \
        || fail "hostile text not shown back exactly: $text"
done
count=$("$tool" numbers "$register" | wc -l)
expect "invalid UTF-8" 2 "the customer is not valid UTF-8 (byte 0xFF at byte 3)" \
    -- "$cli" --register "$register" --save --customer $'ab\xff'
expect "a control character" 2 "the note holds a control character (U+0001 at character 2)" \
    -- "$cli" --register "$register" --save --note $'a\x01'
# An argument holds at most 128 KiB; the register's own tests give it a megabyte.
expect "100 KB" 2 "the customer is longer than 200 characters (100000)" \
    -- "$cli" --register "$register" --save --customer "$(head -c 100000 /dev/zero | tr '\0' x)"
[ -s "$work/out" ] && fail "a refused quote was printed"
[ "$("$tool" numbers "$register" | wc -l)" -eq "$count" ] || fail "a refused text was saved"

echo "== an unknown number"
expect "show an unknown number" 2 "no quote BQ-2026-999999 in the register $register" \
    -- "$cli" --register "$register" register show BQ-2026-999999
expect "status of an unknown number" 2 "no quote BQ-2026-999999 in the register" \
    -- "$cli" --register "$register" register status BQ-2026-999999 won
expect "not a number" 2 'not a quote number: "12345"' \
    -- "$cli" --register "$register" register requote 12345

[ "$failures" -eq 0 ] || { echo "$failures failures" >&2; exit 1; }
echo "all register faults survived"
