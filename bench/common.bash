# What the shell benchmarks share; sourced after they set source_dir.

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
