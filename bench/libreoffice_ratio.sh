#!/bin/bash
# Kanrobe's whole export of the sample job (all seventeen chapters, the
# largest schedule) against what a user could do instead: LibreOffice's
# headless load and save of the same workbook (its own private profile,
# made once beforehand). Runs are paired: each run times one Kanrobe export
# and one LibreOffice conversion one after the other; the figure is the
# median of Kanrobe's time as a fraction of LibreOffice's.
#   usage: bench/libreoffice_ratio.sh BUILD_DIR [RUNS]
set -eu
runs_by_default=9
. "$(dirname "$0")/common.bash"
if ! command -v soffice >/dev/null 2>&1; then
  echo "libreoffice ratio: soffice not installed, skipped"
  exit 0
fi

set -- "${sample_job[@]}" --set ComboBox96=7 --export "$work/kanrobe.xlsx" "$source_dir/examples/sample.kpl"

convert() {
  soffice -env:UserInstallation="file://$work/profile" --headless --convert-to xlsx \
          --outdir "$work/converted" "$work/kanrobe.xlsx" >/dev/null 2>&1
}
"$kanrobe" "$@"  # the workbook LibreOffice converts, and a warm file cache
convert          # makes the private profile

i=0
while [ "$i" -lt "$runs" ]; do
  ours=$(wall_us "$kanrobe" "$@")
  office=$(wall_us convert)
  echo "$office $ours"
  i=$((i + 1))
done | awk -v runs="$runs" "$awk_median"'
  { office[NR] = $1; ours[NR] = $2; ratio[NR] = $1 / $2 }
  END {
    printf "LibreOffice load and save: median %.0f ms; Kanrobe export: median %.1f ms; ", median(office, NR) / 1000, median(ours, NR) / 1000
    printf "Kanrobe takes 1/%.0f of LibreOffice (median of %d paired runs)\n", median(ratio, NR), runs
  }'
