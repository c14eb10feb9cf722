#!/usr/bin/env bash
# Builds the web edition if needed and measures its size and speed in headless Chromium.
#   bench/web_benchmark.sh [ROUNDS]   (default 10)
set -euo pipefail
cd "$(dirname "$0")/.."
web_dir=${BAGQUOTE_WEB_BUILD_DIR:-build-web}
[ -f "$web_dir/site/index.html" ] || scripts/build-web.sh >/dev/null
/usr/bin/python3 bench/web_benchmark.py "$web_dir/site" "${1:-10}"
