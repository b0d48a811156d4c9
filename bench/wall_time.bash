# wall_us COMMAND...: runs the command and prints its wall time in
# microseconds. The clock is bash's own: spawning date(1) around a run would
# add a few milliseconds of its own to every figure.
wall_us() {
  local start=${EPOCHREALTIME/./} end
  "$@"
  end=${EPOCHREALTIME/./}
  echo $((end - start))
}
