#!/usr/bin/env bash
# Runs the quote register's benchmarks: on SQLite in BUILD_DIR/register-bench (the registers are
# made on the first run and kept), then on a PostgreSQL 15 server of their own, which is filled
# anew each run (several minutes). Extra arguments go to the benchmark program.
#   bench/register_benchmark.sh [BUILD_DIR] [BENCHMARK_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
shift || true
export BAGQUOTE_BENCH_FOLDER="$build/register-bench"
echo "== SQLite"
"$build/bench/register_benchmark" --benchmark_filter='^(DiskSync|SaveOnSqlite|FirstPage/sqlite|RequoteOpenQuotes/sqlite|QuoteRunsAlone)' "$@"
echo "== PostgreSQL"
# shellcheck disable=SC2016
tests/register/program/with_postgresql.sh bash -c \
    'BAGQUOTE_BENCH_POSTGRESQL=$BAGQUOTE_TEST_POSTGRESQL exec "$@"' -- \
    "$build/bench/register_benchmark" --benchmark_filter='^(FirstPage|RequoteOpenQuotes)/postgresql' "$@"
