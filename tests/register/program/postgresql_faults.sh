#!/usr/bin/env bash
# The PostgreSQL register against a team's day: two programs saving at once, the service file
# and the password file, a password kept out of every message, the server down at the start and
# stopped and started again in the middle of a run. Run by with_postgresql.sh, which starts the
# server and says where it is.
#   with_postgresql.sh postgresql_faults.sh PATH_TO_BAGQUOTE_CLI PATH_TO_REGISTER_TOOL
set -uo pipefail
cli=$(realpath "$1")
tool=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
url=$BAGQUOTE_TEST_POSTGRESQL
host=$BAGQUOTE_TEST_POSTGRESQL_HOST
ctl=$BAGQUOTE_TEST_POSTGRESQL_CTL
password=$BAGQUOTE_TEST_POSTGRESQL_PASSWORD
export HOME="$work/home" XDG_DATA_HOME="$work/data"
unset BAGQUOTE_REGISTER

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# never_shown NAME FILE...: the password is in none of the files.
never_shown() {
    local name=$1
    shift
    grep -qF -- "$password" "$@" && fail "$name: the password was shown: $(cat "$@")"
}

echo "== two programs saving 1,000 quotes each at once"
"$tool" save-loop "$url" 1000 first > "$work/first" 2> "$work/first-err" &
one=$!
"$tool" save-loop "$url" 1000 second > "$work/second" 2> "$work/second-err" &
two=$!
wait "$one" || fail "two programs: the first failed: $(head -3 "$work/first-err")"
wait "$two" || fail "two programs: the second failed: $(head -3 "$work/second-err")"
[ "$(cat "$work/first" "$work/second" | sort -u | wc -l)" -eq 2000 ] \
    || fail "two programs: not 2,000 distinct numbers returned"
"$tool" numbers "$url" > "$work/kept" || fail "two programs: the register cannot be read"
[ "$(wc -l < "$work/kept")" -eq 2000 ] && [ "$(sort -u "$work/kept" | wc -l)" -eq 2000 ] \
    || fail "two programs: not 2,000 distinct numbers in the register"

echo "== a password in the URL, the password file and the service file"
with_password="postgresql://bagquote:$password@/register?host=$host"
PGPASSFILE=/nonexistent "$cli" --register "$with_password" --save --customer url-password \
    --json > "$work/out" 2> "$work/err" || fail "password in the URL: $(cat "$work/err")"
grep -q '"number":"BQ-' "$work/out" || fail "password in the URL: no number in --json"
never_shown "--json" "$work/out" "$work/err"
PGPASSFILE=/nonexistent "$cli" --register "$with_password" register show BQ-2000-000001 \
    > "$work/out" 2> "$work/err"
[ $? -eq 2 ] || fail "unknown number over PostgreSQL: not exit 2"
grep -qF "no quote BQ-2000-000001 in the register postgresql://bagquote@/register?host=$host" \
    "$work/err" || fail "unknown number over PostgreSQL: $(cat "$work/err")"
never_shown "a message naming the register" "$work/err"
wrong="postgresql://bagquote:Wr0ng-$password@/register?host=$host"
PGPASSFILE=/nonexistent "$cli" --register "$wrong" register list > "$work/out" 2> "$work/err"
[ $? -eq 1 ] || fail "a wrong password: not exit 1"
grep -q "password authentication failed" "$work/err" || fail "a wrong password: $(cat "$work/err")"
never_shown "a wrong password" "$work/err"
grep -qF "Wr0ng" "$work/err" && fail "a wrong password was shown: $(cat "$work/err")"
printf '[bagquote]\nhost=%s\ndbname=register\nuser=bagquote\n' "$host" > "$work/services"
PGSERVICEFILE="$work/services" BAGQUOTE_REGISTER="postgresql://?service=bagquote" \
    "$cli" --save --customer service-file > "$work/out" 2> "$work/err" \
    || fail "service file and password file: $(cat "$work/err")"
grep -q "^报价编号：BQ-" "$work/out" || fail "service file: no number printed"

echo "== the server down at the start"
"$ctl" stop > /dev/null || fail "cannot stop the server"
"$cli" --register "$with_password" --save --customer down > "$work/out" 2> "$work/err"
[ $? -eq 1 ] || fail "server down: not exit 1"
[ -s "$work/out" ] && fail "server down: a quote not saved was printed"
grep -qF "cannot open the register postgresql://bagquote@/register?host=$host: connection to server" \
    "$work/err" || fail "server down: $(cat "$work/err")"
[ "$(wc -l < "$work/err")" -eq 1 ] || fail "server down: not one line: $(cat "$work/err")"
never_shown "server down" "$work/err"
"$ctl" start > /dev/null || fail "cannot start the server"

echo "== the server stopped and started again in the middle of a run"
before=$("$tool" numbers "$url" | wc -l)
: > "$work/returned"
"$tool" save-loop "$url" 300 restarted 10 > "$work/returned" 2> "$work/loop-err" &
saver=$!
for _ in $(seq 1 200); do [ "$(wc -l < "$work/returned")" -ge 50 ] && break; sleep 0.05; done
"$ctl" stop > /dev/null || fail "cannot stop the server mid-run"
sleep 1
"$ctl" start > /dev/null || fail "cannot start the server mid-run"
wait "$saver" && fail "restart: no save failed while the server was down"
grep -qF "the register $url: " "$work/loop-err" \
    || fail "restart: the failures do not name the register: $(head -3 "$work/loop-err")"
"$tool" numbers "$url" > "$work/kept"
missing=$(sort "$work/returned" | comm -23 - <(sort "$work/kept") | wc -l)
[ "$missing" -eq 0 ] || fail "restart: $missing saves that had returned are missing"
[ "$(sort "$work/kept" | uniq -d | wc -l)" -eq 0 ] || fail "restart: a number is used twice"
saved=$(($(wc -l < "$work/kept") - before))
[ "$saved" -ge "$(wc -l < "$work/returned")" ] || fail "restart: fewer saved than returned"
grep -q "^save 299:" "$work/loop-err" && fail "restart: the saves did not go on once the server was back"
echo "   $(wc -l < "$work/returned") saves returned, $(wc -l < "$work/loop-err") failed while the server was down:"
sed 's/^save [0-9]*: //' "$work/loop-err" | sort | uniq -c | sed 's/^/   /'
never_shown "restart" "$work/loop-err"

[ "$failures" -eq 0 ] || { echo "$failures failures" >&2; exit 1; }
echo "all PostgreSQL register faults survived"
