#!/bin/sh
# Writes a PNG of each screen of the main window, of other-equipment mode and
# of the colour chart into a folder, under a virtual X server.
#   scripts/screenshots.sh build/bin/kanrobe out/screenshots
set -eu

if [ $# -ne 2 ]; then
  echo "usage: $0 KANROBE_BINARY OUTPUT_FOLDER" >&2
  exit 2
fi
binary=$1
folder=$2
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)

# A private settings folder, so no krb.ini beside the binary changes the pictures.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT

KANROBE_SCREENSHOT_DIR="$folder" xvfb-run -a -s "-screen 0 1400x900x24" \
  "$binary" --settings-dir "$settings"
ls "$folder"/*.png
