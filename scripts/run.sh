#!/usr/bin/env bash
# Sets up on a fresh Debian 12 machine what building and running bagquote needs (no test tools),
# builds the window and bagquote-cli (the app preset: no tests, no benchmarks) and starts
# bagquote: the quote window on a desktop, the default quote in the terminal where there is no
# desktop session.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
BAGQUOTE_PRESET=app scripts/build.sh
build_dir=${BAGQUOTE_BUILD_DIR:-build}
if [ -x "$build_dir/app/bagquote" ] &&
    [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    exec "$build_dir/app/bagquote"
fi
echo "bagquote: the quote window needs a desktop session (DISPLAY or WAYLAND_DISPLAY is not set)." >&2
echo "bagquote: showing the default quote from bagquote-cli instead." >&2
echo >&2
exec "$build_dir/cli/bagquote-cli" "$@"
