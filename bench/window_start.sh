#!/bin/bash
# The start of the window: from starting `kanrobe PROJECT.kpl` (the sample
# job) to its window being mapped on an X server (Xvfb, no window manager),
# against an empty Qt main window with a status bar started and timed the
# same way; beside the wall time, the CPU time each had used by then, which
# a busy machine disturbs less. Runs are paired: each run starts the empty
# window, then Kanrobe; the figures are medians, and the ratios are the
# medians of the pairs' ratios.
# With BASE_BUILD (a build of the branch before a change), each run starts
# that build's kanrobe as well, and the ratio to it shows what the change
# costs the start.
#   usage: bench/window_start.sh BUILD_DIR [RUNS] [BASE_BUILD]
# Target: at most 1.5 times the empty window.
set -eu
if [ -z "${KANROBE_BENCH_UNDER_X:-}" ]; then
  if ! command -v xvfb-run >/dev/null; then
    echo "window start: skipped, Xvfb is not installed (scripts/install-deps.sh)"
    exit 0
  fi
  # One X server for all runs, so that its own start is not counted.
  exec env KANROBE_BENCH_UNDER_X=1 xvfb-run -a -s "-screen 0 1400x900x24 -noreset" bash "$0" "$@"
fi

runs_by_default=15
. "$(dirname "$0")/common.bash"
base=${3:-}
timer="$build/bin/window_map_time"

settings=$work  # the recent files the window writes stay out of the user's
cp "$source_dir/examples/krb.ini" "$settings/"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$settings"

pair() {
  local empty ours before=""
  empty=$("$timer" "$build/bin/empty_main_window")
  ours=$("$timer" "$kanrobe" --settings-dir "$settings" "$source_dir/examples/sample.kpl")
  if [ -n "$base" ]; then
    before=$("$timer" "$base/bin/kanrobe" --settings-dir "$settings" "$source_dir/examples/sample.kpl")
  fi
  echo "$empty $ours $before"
}
pair >/dev/null  # warms the file cache
i=0
while [ "$i" -lt "$runs" ]; do
  pair
  i=$((i + 1))
done | awk -v runs="$runs" "$awk_median"'
  { empty[NR] = $1; emptyCpu[NR] = $2; ours[NR] = $3; oursCpu[NR] = $4; ratio[NR] = $3 / $1; cpuRatio[NR] = $4 / $2
    if (NF == 6) { before[NR] = $5; beforeCpu[NR] = $6; baseRatio[NR] = $3 / $5; baseCpuRatio[NR] = $4 / $6 } }
  END {
    printf "window start to mapped, medians of %d paired runs:\n", runs
    printf "  empty Qt main window %.0f ms (CPU %.0f ms); kanrobe sample.kpl %.0f ms (CPU %.0f ms)\n",
           median(empty, NR), median(emptyCpu, NR), median(ours, NR), median(oursCpu, NR)
    printf "  %.2f times the empty window, CPU %.2f times\n", median(ratio, NR), median(cpuRatio, NR)
    if (length(before))
      printf "  the base build %.0f ms (CPU %.0f ms): this build %.2f times it, CPU %.2f times\n",
             median(before, NR), median(beforeCpu, NR), median(baseRatio, NR), median(baseCpuRatio, NR)
  }'
