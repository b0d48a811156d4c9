# What the shell benchmarks share, sourced first (after runs_by_default):
# their arguments BUILD_DIR [RUNS], the source folder, the command line
# program, and a work folder removed when the script ends.
build=${1:?usage: $0 BUILD_DIR [RUNS]}
runs=${2:-$runs_by_default}
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
kanrobe="$build/bin/kanrobe"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# wall_us COMMAND...: runs the command and prints its wall time in
# microseconds. The clock is bash's own: spawning date(1) around a run would
# add a few milliseconds of its own to every figure.
wall_us() {
  local start=${EPOCHREALTIME/./} end
  "$@"
  end=${EPOCHREALTIME/./}
  echo $((end - start))
}

# The options that open the sample job with all seventeen chapters ticked, in
# the array sample_job (the project file itself not among them).
sample_job=(--settings-dir "$source_dir/examples" --today 2024/7/15)
for n in $(seq 42 58); do sample_job+=(--set "CheckBox$n=1"); done

# An awk function for the scripts' figures: median(a, n) of a[1..n], which
# it sorts.
awk_median='
  function median(a, n,   i, j, t) {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }'
