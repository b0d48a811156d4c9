#!/bin/bash
# The full export of the sample job with all seventeen chapters ticked and the
# overall schedule at its largest (seven tiers), as a whole process through
# the command line: wall time per run (median, best and
# worst of RUNS) and the peak memory of one run.
#   usage: bench/export_bench.sh BUILD_DIR [RUNS]
set -eu
runs_by_default=20
. "$(dirname "$0")/common.bash"

set -- "${sample_job[@]}" --set ComboBox96=7 --export "$work/out.xlsx" "$source_dir/examples/sample.kpl"

"$kanrobe" "$@"  # warm the file cache once
i=0
while [ "$i" -lt "$runs" ]; do
  wall_us "$kanrobe" "$@"
  i=$((i + 1))
done | sort -n | awk -v runs="$runs" '
  { t[NR] = $1 }
  END { printf "export, all chapters: median %.1f ms, best %.1f ms, worst %.1f ms over %d runs\n",
               t[int((NR + 1) / 2)] / 1000, t[1] / 1000, t[NR] / 1000, runs }'

if [ -x /usr/bin/time ]; then
  /usr/bin/time -f "export, all chapters, one run: %e s elapsed, %U s user + %S s system CPU, peak memory %M KB" "$kanrobe" "$@"
fi
