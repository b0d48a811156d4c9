#!/bin/sh
# Pictures of every screen of the main window with the sample job, of
# other-equipment mode and of the colour chart, as a virtual X server shows
# them:
#   FOLDER/1366x768@1.25/  a laptop screen at 125 % scaling
#   FOLDER/1920x1080@2/    a full HD screen at 200 % scaling
#   docs/images/           the window at its design size, for the user's guide
#   scripts/screenshots.sh build/bin/kanrobe out/screenshots
set -eu

if [ $# -ne 2 ]; then
  echo "usage: $0 KANROBE_BINARY OUTPUT_FOLDER" >&2
  exit 2
fi
binary=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
folder=$2
source_dir=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)

# A private home with the sample company's settings where a user keeps them,
# so no krb.ini of the user's changes the pictures and nothing is written
# beside the sample.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/.config/kanrobe"
cp "$source_dir/examples/krb.ini" "$work/.config/kanrobe/"
cp "$source_dir/examples/sample.kpl" "$work/"

shoot() {  # SCREEN SCALE OUTPUT
  mkdir -p "$3"
  HOME="$work" XDG_CONFIG_HOME= KANROBE_SCREENSHOT_DIR="$3" QT_SCALE_FACTOR="$2" \
    xvfb-run -a -s "-screen 0 ${1}x24" "$binary" "$work/sample.kpl"
  echo "$3: $(ls "$3" | wc -l) pictures at ${1}, scale $2"
}

shoot 1366x768 1.25 "$folder/1366x768@1.25"
shoot 1920x1080 2 "$folder/1920x1080@2"
shoot 1366x900 1 "$source_dir/docs/images"
