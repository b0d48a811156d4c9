#!/bin/sh
# The readers' long fuzz run: INPUTS random and mutated project and settings
# files (default a million) fed to both readers, as in `make test` but far
# longer. Reports the inputs tried, crashes and hangs; an input that crashed
# or hung the readers is kept as reader-crash.bin or reader-hang.bin in the
# build folder.
#   usage: scripts/reader-fuzz.sh BUILD_DIR [INPUTS]
set -u
build=$(cd "${1:?usage: $0 BUILD_DIR [INPUTS]}" && pwd)
inputs=${2:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

start=$(date +%s)
(cd "$work" && KANROBE_FUZZ_INPUTS=$inputs "$build/bin/files_fuzz_test" --gtest_filter='ReaderFuzz.*' >log 2>&1)
status=$?
seconds=$(( $(date +%s) - start ))

tried=$(sed -n 's/^fed \([0-9]*\) inputs.*/\1/p' "$work/log")
[ -n "$tried" ] || tried="$(sed -n 's/^\([0-9]*\) inputs$/\1/p' "$work/log" | tail -n 1) or more"
crashes=0
hangs=0
if [ -f "$work/reader-crash.bin" ]; then crashes=1; cp "$work/reader-crash.bin" "$build/"; fi
if [ -f "$work/reader-hang.bin" ]; then hangs=1; cp "$work/reader-hang.bin" "$build/"; fi
echo "reader fuzz: $tried inputs tried, $crashes crashes, $hangs hangs, ${seconds} s"
if [ "$status" -ne 0 ]; then
  tail -n 20 "$work/log"
  exit 1
fi
