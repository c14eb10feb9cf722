#!/usr/bin/env bash
# Start-up of the quote window under Xvfb, against a bare Qt 6 window with one label of Chinese
# text (so that it too loads a CJK font) and against SpeedCrunch: the time from the start of the
# process to its window being mapped, and to the first drawing into it, and resident memory one
# second after that. The three programs take turns, each round starting with the next one; the
# figures are medians of RUNS rounds (9 unless given), after one round of warm-up that is not
# counted. Then the time from a click on "点我报价" to the report box shown, under the same Xvfb.
#   bench/startup_benchmark.sh [RUNS] [BUILD_DIR]
# With BAGQUOTE_BEFORE naming another build's bagquote (the program before a change), that one
# takes its turn too, as "before", so that both are measured in the same rounds.
# Installs xvfb, speedcrunch and the xcb headers from Debian when they are missing (as root, or
# with sudo).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
build_dir=${2:-${BAGQUOTE_BUILD_DIR:-build}}

missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v speedcrunch >/dev/null || missing+=(speedcrunch)
pkg-config --exists xcb || missing+=(libxcb1-dev)
pkg-config --exists xcb-damage || missing+=(libxcb-damage0-dev)
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null
fi

[ -f "$build_dir/build.ninja" ] || BAGQUOTE_BUILD_DIR=$build_dir scripts/build.sh >/dev/null
# Configure again so that map_timer is built once the xcb headers are there.
cmake "$build_dir" >/dev/null
cmake --build "$build_dir" --target bagquote bare_qt_window map_timer report_box_benchmark \
    >/dev/null

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display of its own, without a window manager: only the measured program maps windows there.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
mkdir -m 700 "$work/runtime" "$work/home"
# The same clean environment for every program: no settings of the user's, no platform override.
run_env=(env -i "PATH=$PATH" "DISPLAY=:$(cat "$work/display")" "HOME=$work/home"
         "XDG_RUNTIME_DIR=$work/runtime" "LANG=${LANG:-C.UTF-8}" QT_QPA_PLATFORM=xcb)

names=(bagquote bare_qt_window speedcrunch)
commands=("$build_dir/app/bagquote" "$build_dir/bench/bare_qt_window" "$(command -v speedcrunch)")
if [ -n "${BAGQUOTE_BEFORE:-}" ]; then
    names+=(before)
    commands+=("$BAGQUOTE_BEFORE")
fi
for round in $(seq 0 "$runs"); do
    # Each round starts with the next program, so that each follows each as often: a program
    # started just after a big one has been stopped starts a little slower.
    for step in "${!names[@]}"; do
        index=$(( (round + step) % ${#names[@]} ))
        result=$("${run_env[@]}" "$build_dir/bench/map_timer" -- "${commands[$index]}" \
                 2>"$work/stderr" | tail -n 1) ||
            { echo "${names[$index]} mapped no window:" >&2; cat "$work/stderr" >&2; exit 1; }
        # Round 0 warms the file cache and the font cache; it is not counted.
        [ "$round" -eq 0 ] || echo "${names[$index]} $result" >> "$work/results"
    done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# A drawing that map_timer missed (on a busy machine) is reported as -1 and left out.
field() { grep "^$1 " "$work/results" | sed -n "s/.*$2=\([0-9][0-9.]*\).*/\1/p"; }
declare -A map_ms drawn_ms rss_mb
for name in "${names[@]}"; do
    map_ms[$name]=$(field "$name" map_ms | median)
    drawn_ms[$name]=$(field "$name" drawn_ms | median)
    rss_mb[$name]=$(field "$name" rss_kb | median | awk '{ printf "%.1f", $1 / 1024 }')
done
echo "Start-up under Xvfb, median of $runs rounds (programs in turn), ratios to the bare Qt window:"
printf "  %-15s %14s %14s %14s\n" program "mapped ms" "drawn ms" "RSS MB"
for name in "${names[@]}"; do
    awk -v n="$name" -v t="${map_ms[$name]}" -v tb="${map_ms[bare_qt_window]}" \
        -v d="${drawn_ms[$name]}" -v db="${drawn_ms[bare_qt_window]}" \
        -v r="${rss_mb[$name]}" -v rb="${rss_mb[bare_qt_window]}" \
        'BEGIN { printf "  %-15s %6.1f (%4.2fx) %6.1f (%4.2fx) %6.1f (%4.2fx)\n", n, t, t / tb, d, d / db, r, r / rb }'
done

echo
"${run_env[@]}" "$build_dir/bench/report_box_benchmark" 200 2>/dev/null
