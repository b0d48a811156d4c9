#!/bin/bash
# The PDF of the sample job with all seventeen chapters, as a whole process
# through the command line, in paired runs: each run times
#   - kanrobe --export X --pdf Y (the pages drawn by Kanrobe itself),
#   - the same through LibreOffice: kanrobe --export X, then LibreOffice
#     headless with a fresh private profile and Kanrobe's font mapping
#     printing X (what --pdf did before),
#   - kanrobe --export X alone,
#   - kanrobe-pdf --export X: the export in a program that links Qt Gui but
#     starts none, against kanrobe, which links no Qt;
# and prints the medians, the medians of the paired ratios, and the peak
# memory of one --pdf run.
#   usage: bench/pdf_export_bench.sh BUILD_DIR [RUNS]
set -eu
runs_by_default=7
. "$(dirname "$0")/common.bash"
set -- "${sample_job[@]}" --export "$work/plan.xlsx"
project="$source_dir/examples/sample.kpl"

# LibreOffice with Kanrobe's font mapping and the faces derived for it.
sed "s|<fontconfig>|<fontconfig><include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include><dir>$build/share/kanrobe/fonts</dir>|" \
  "$source_dir/print/fonts.conf" >"$work/fonts.conf"
through_libreoffice() {
  "$kanrobe" "$@" "$project"
  rm -rf "$work/profile"
  FONTCONFIG_FILE="$work/fonts.conf" soffice -env:UserInstallation="file://$work/profile" --headless \
    --convert-to pdf --outdir "$work/office" "$work/plan.xlsx" >/dev/null 2>&1
}
office=$(command -v soffice || true)

"$kanrobe" "$@" --pdf "$work/plan.pdf" "$project"  # a warm file cache
i=0
while [ "$i" -lt "$runs" ]; do
  ours=$(wall_us "$kanrobe" "$@" --pdf "$work/plan.pdf" "$project")
  export_only=$(wall_us "$kanrobe" "$@" "$project")
  linked=$(wall_us "$build/bin/kanrobe-pdf" "$@" "$project")
  lo=0
  [ -z "$office" ] || lo=$(wall_us through_libreoffice "$@")
  echo "$ours $export_only $linked $lo"
  i=$((i + 1))
done | awk -v runs="$runs" "$awk_median"'
  { pdf[NR] = $1; xlsx[NR] = $2; linked[NR] = $3; office[NR] = $4
    over_xlsx[NR] = $1 / $2; over_linked[NR] = $3 / $2; if ($4 > 0) of_office[NR] = $1 / $4 }
  END {
    printf "--export --pdf: median %.0f ms; --export alone: median %.0f ms; --pdf takes %.2f times the export\n",
           median(pdf, NR) / 1000, median(xlsx, NR) / 1000, median(over_xlsx, NR)
    printf "--export in a program linking Qt Gui: median %.0f ms, %.3f times kanrobe'\''s\n",
           median(linked, NR) / 1000, median(over_linked, NR)
    if (office[1] > 0)
      printf "the same through LibreOffice: median %.0f ms; Kanrobe'\''s own takes 1/%.0f of it\n",
             median(office, NR) / 1000, 1 / median(of_office, NR)
    else
      print "the same through LibreOffice: skipped, soffice is not installed"
    printf "(medians of %d paired runs)\n", runs
  }'

peak=$(/usr/bin/time -f %M "$kanrobe" "$@" --pdf "$work/plan.pdf" "$project" 2>&1 >/dev/null | tail -n1)
echo "peak memory of a --pdf run: $((peak / 1024)) MiB"
