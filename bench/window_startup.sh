#!/bin/sh
# Start of the program to the first paint of its main window, in milliseconds:
# the median of several runs, on Qt's offscreen platform and on an X server
# (Xvfb). The window prints the wall-clock time of its first paint and quits
# (KANROBE_FIRST_PAINT=1).
#   bench/window_startup.sh [BUILD_DIR] [RUNS]
# Target: under 500 ms.
set -eu

build=${1:-build}
binary=$build/bin/kanrobe
runs=${2:-7}

measure() {  # PLATFORM
  settings=$(mktemp -d)
  for i in $(seq "$runs"); do
    start=$(date +%s%N)
    painted=$(KANROBE_FIRST_PAINT=1 QT_QPA_PLATFORM=$1 "$binary" --settings-dir "$settings" 2>/dev/null | tail -n 1)
    echo $(( (painted - start) / 1000000 ))
  done | sort -n | awk -v p="$1" '{ t[NR] = $1 } END {
    printf "window start to first paint (%s): median %d ms over %d runs (min %d, max %d)\n",
           p, t[int((NR + 1) / 2)], NR, t[1], t[NR] }'
  rm -rf "$settings"
}

if [ "${KANROBE_BENCH_UNDER_X:-}" = 1 ]; then
  measure xcb
  exit 0
fi
measure offscreen
# One X server for all runs, so that its own start is not counted.
KANROBE_BENCH_UNDER_X=1 xvfb-run -a -s "-screen 0 1400x900x24" "$0" "$build" "$runs"
