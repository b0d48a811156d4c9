#!/bin/sh
# Prints the sample job with every chapter through Kanrobe's own PDF export
# and writes PNGs of the pages worth looking at: the cover, the first divider
# page, the equipment outline and the overall schedule.
#   scripts/print-screenshots.sh build/bin/kanrobe out/screenshots/print
set -eu

if [ $# -ne 2 ]; then
  echo "usage: $0 KANROBE_BINARY OUTPUT_FOLDER" >&2
  exit 2
fi
binary=$1
folder=$2
source_dir=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$folder"

set -- --settings-dir "$source_dir/examples" --today 2024/7/15
for n in $(seq 42 58); do set -- "$@" --set "CheckBox$n=1"; done
"$binary" "$@" --pdf "$folder/施工計画書.pdf" "$source_dir/examples/sample.kpl"

# One line a page: its number and its text without blanks.
pdf="$folder/施工計画書.pdf"
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
for p in $(seq 1 "$pages"); do
  echo "$p $(pdftotext -f "$p" -l "$p" "$pdf" - | tr -d '[:space:]')"
done > "$folder/pages.txt"

# The pages from the one whose text starts with FIRST up to the one before the text NEXT.
pages_from() {
  awk -v first="$1" -v next_text="$2" '
    index($2, first) == 1 { on = 1 }
    $2 == next_text { on = 0 }
    on { print $1 }' "$folder/pages.txt"
}

shoot() {  # NAME PAGE...
  name=$1
  shift
  for p in "$@"; do pdftoppm -r 60 -f "$p" -l "$p" -png -singlefile "$pdf" "$folder/$name-$p"; done
}
shoot cover 1
shoot divider $(awk '$2 == "1.総則" {print $1}' "$folder/pages.txt")
shoot equipment-outline $(pages_from P33.設備概要 4.工事監理体制)
shoot overall-schedule $(pages_from 6.全体工程表P6 7.仮設計画)
rm "$folder/pages.txt"
ls "$folder"/*.png
