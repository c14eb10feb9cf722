#!/usr/bin/env bash
# Lighthouse on the web edition (mobile, simulated throttling, Debian's Chromium): installs
# Lighthouse from npm into bench/web_lighthouse/node_modules (the locked version, no browser
# download), builds the site if needed and runs Lighthouse RUNS times.
#   bench/web_lighthouse.sh [RUNS]   (default 3)
set -euo pipefail
cd "$(dirname "$0")/.."
web_dir=${BAGQUOTE_WEB_BUILD_DIR:-build-web}
[ -f "$web_dir/site/index.html" ] || scripts/build-web.sh >/dev/null
[ -x bench/web_lighthouse/node_modules/.bin/lighthouse ] ||
    npm ci --prefix bench/web_lighthouse --no-audit --no-fund >/dev/null
/usr/bin/python3 bench/web_lighthouse.py "$web_dir/site" "${1:-3}"
