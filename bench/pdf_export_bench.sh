#!/bin/bash
# The PDF export of the sample job with all seventeen chapters, as a whole
# process through the command line (export run, LibreOffice headless with a
# fresh private profile, the PDF put in place), next to the xlsx-only export
# of the same job: wall time per run, median, best and worst of RUNS.
#   usage: bench/pdf_export_bench.sh BUILD_DIR [RUNS]
set -eu
build=${1:?usage: $0 BUILD_DIR [RUNS]}
runs=${2:-5}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
. "$source_dir/bench/common.bash"
kanrobe="$build/bin/kanrobe"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! command -v soffice >/dev/null; then
  echo "pdf export: skipped, LibreOffice is not installed (scripts/install-deps.sh)"
  exit 0
fi

set -- "${sample_job[@]}"

# Prints "median best worst" in ms of RUNS runs of kanrobe with the given arguments.
timed() {
  i=0
  while [ "$i" -lt "$runs" ]; do
    wall_us "$kanrobe" "$@" "$source_dir/examples/sample.kpl"
    i=$((i + 1))
  done | sort -n | awk '{ t[NR] = $1 } END { printf "%.1f %.1f %.1f", t[int((NR + 1) / 2)] / 1000, t[1] / 1000, t[NR] / 1000 }'
}

"$kanrobe" "$@" --pdf "$work/warm.pdf" "$source_dir/examples/sample.kpl"  # warm the file cache once
xlsx=$(timed "$@" --export "$work/out.xlsx")
pdf=$(timed "$@" --pdf "$work/out.pdf")
echo "$xlsx" | awk -v runs="$runs" '{ printf "xlsx export, all chapters: median %.1f ms, best %.1f ms, worst %.1f ms over %d runs\n", $1, $2, $3, runs }'
echo "$pdf" | awk -v runs="$runs" '{ printf "PDF export, all chapters:  median %.1f ms, best %.1f ms, worst %.1f ms over %d runs\n", $1, $2, $3, runs }'
