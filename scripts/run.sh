#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds and starts bagquote.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
exec "${BAGQUOTE_BUILD_DIR:-build}/cli/bagquote-cli" "$@"
