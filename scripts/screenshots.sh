#!/bin/sh
# Pictures of every screen of the main window with the sample job, of
# other-equipment mode and of the colour chart, as a virtual X server shows
# them:
#   FOLDER/1366x768@1.25/  a laptop screen at 125 % scaling (screen.png: all of it)
#   FOLDER/1920x1080@2/    a full HD screen at 200 % scaling
#   docs/images/           the window at its design size, for the user's guide
# taken by the window program's test build, which has the switch for them:
#   scripts/screenshots.sh build/bin/kanrobe-window-probe out/screenshots
set -eu

if [ $# -ne 2 ]; then
  echo "usage: $0 KANROBE_WINDOW_PROBE OUTPUT_FOLDER" >&2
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

# Under a window manager (openbox) where there is one, so that the pictures
# show the window's frame and title bar as a desktop does; the first picture
# is the whole screen.
shoot() {  # SCREEN SCALE OUTPUT
  mkdir -p "$3"
  if command -v openbox >/dev/null; then
    set -- "$@" openbox --startup 'sh -c "\"$KANROBE_BINARY\" \"$KANROBE_JOB\"; openbox --exit"'
  else
    set -- "$@" "$binary" "$work/sample.kpl"
  fi
  screen=$1 scale=$2 output=$3
  shift 3
  HOME="$work" XDG_CONFIG_HOME= KANROBE_SCREENSHOT_DIR="$output" QT_SCALE_FACTOR="$scale" \
    KANROBE_BINARY="$binary" KANROBE_JOB="$work/sample.kpl" \
    xvfb-run -a -s "-screen 0 ${screen}x24" "$@"
  echo "$output: $(ls "$output" | wc -l) pictures at ${screen}, scale $scale"
}

shoot 1366x768 1.25 "$folder/1366x768@1.25"
shoot 1920x1080 2 "$folder/1920x1080@2"
shoot 1366x900 1 "$source_dir/docs/images"
rm -f "$source_dir/docs/images/screen.png"  # the guide shows the window alone
