#!/bin/sh
# Runs every benchmark of a build: bench/*_bench programs (with their peak
# memory from /usr/bin/time when it is installed) and any bench/*.sh script.
# Usage: scripts/run-benchmarks.sh BUILD_DIR
set -eu

build=${1:?usage: $0 BUILD_DIR}
source_dir=$(cd "$(dirname "$0")/.." && pwd)

for program in "$build"/bin/*_bench; do
  [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f "peak memory: %M KB" "$program" --benchmark_min_time=0.2
  else
    "$program" --benchmark_min_time=0.2
  fi
done

for script in "$source_dir"/bench/*.sh; do
  [ -f "$script" ] || continue
  echo "== $(basename "$script")"
  bash "$script" "$build"
done
