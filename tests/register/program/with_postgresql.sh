#!/usr/bin/env bash
# Runs a command beside a PostgreSQL 15 server of its own: initdb into a temporary folder as an
# unprivileged user (nobody, when run as root), listening on a Unix socket in that folder only,
# stopped and removed at the end. The command finds the server through
#   BAGQUOTE_TEST_POSTGRESQL       a URL of the database "register" (user bagquote, its password
#                                  from the password file PGPASSFILE)
#   BAGQUOTE_TEST_POSTGRESQL_HOST  the socket's folder
#   BAGQUOTE_TEST_POSTGRESQL_CTL   a script that stops, starts or restarts the server
#   BAGQUOTE_TEST_POSTGRESQL_PASSWORD  the user's password
# Exits 77 (skipped) when postgresql-15 is not installed.
#   with_postgresql.sh COMMAND [ARGUMENT...]
set -uo pipefail
bin=/usr/lib/postgresql/15/bin
if [ ! -x "$bin/initdb" ] || [ ! -x "$bin/pg_ctl" ]; then
    echo "SKIP: postgresql-15 is not installed (scripts/setup.sh test installs it)"
    exit 77
fi
[ $# -gt 0 ] || { echo "usage: with_postgresql.sh COMMAND [ARGUMENT...]" >&2; exit 2; }

work=$(mktemp -d)
as_server=()
if [ "$(id -u)" -eq 0 ]; then
    # The server refuses to run as root.
    chown nobody "$work"
    chmod 0755 "$work"
    as_server=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
fi
password="S3cret-$$-pass"
printf '%s\n' "$password" > "$work/password"
chmod 0644 "$work/password"

cat > "$work/ctl.sh" <<CTL
#!/usr/bin/env bash
# stop | start | restart the tests' server
exec ${as_server[*]} "$bin/pg_ctl" -D "$work/data" -l "$work/server.log" -w -t 60 \\
    -o "-c listen_addresses='' -c unix_socket_directories='$work' -c fsync=on" "\$1" -m fast
CTL
chmod 0755 "$work/ctl.sh"

cleanup() {
    "$work/ctl.sh" stop > /dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

if ! "${as_server[@]}" "$bin/initdb" -D "$work/data" -U bagquote -E UTF8 --locale=C.UTF-8 \
    --auth-local=scram-sha-256 --pwfile="$work/password" > "$work/initdb.log" 2>&1; then
    echo "FAIL: initdb" >&2
    cat "$work/initdb.log" >&2
    exit 1
fi
if ! "$work/ctl.sh" start > /dev/null; then
    echo "FAIL: the server did not start" >&2
    cat "$work/server.log" >&2
    exit 1
fi

export PGPASSFILE="$work/pgpass"
printf '*:*:*:bagquote:%s\n' "$password" > "$PGPASSFILE"
chmod 0600 "$PGPASSFILE"
if ! "$bin/createdb" -h "$work" -U bagquote register; then
    echo "FAIL: createdb" >&2
    exit 1
fi

export BAGQUOTE_TEST_POSTGRESQL="postgresql:///register?host=$work&user=bagquote"
export BAGQUOTE_TEST_POSTGRESQL_HOST="$work"
export BAGQUOTE_TEST_POSTGRESQL_CTL="$work/ctl.sh"
export BAGQUOTE_TEST_POSTGRESQL_PASSWORD="$password"
"$@"
