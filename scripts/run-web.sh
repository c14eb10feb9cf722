#!/usr/bin/env bash
# Builds the web edition and serves build-web/site on http://127.0.0.1:8080 (this machine only)
# until interrupted. $BAGQUOTE_WEB_PORT picks another port.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh
port=${BAGQUOTE_WEB_PORT:-8080}
echo "bagquote web edition: http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "${BAGQUOTE_WEB_BUILD_DIR:-build-web}/site"
