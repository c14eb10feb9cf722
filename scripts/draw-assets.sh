#!/usr/bin/env bash
# Draws anew the window's picture (assets/bag_picture.jpg and bag_picture@2x.jpg) and the program's
# icon at every size of the hicolor theme (assets/icons/hicolor/*/apps/). Builds are fine without
# running this: the drawn files are kept in the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BAGQUOTE_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja >/dev/null
cmake --build "$build_dir" --target bagquote_draw_assets
QT_QPA_PLATFORM=offscreen "$build_dir/window/bagquote_draw_assets" assets
