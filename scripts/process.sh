# Sourced by the scripts that start processes and must end them (with-xserver.sh,
# with-a11y-bus.sh, the real-window test): ends a process that the script itself started, and
# nothing else.

# running PID: whether PID is a background job of this shell that has not ended. Unlike
# `kill -0`, this never asks about a number that has been given to another process since: bash
# collects an ended child's status at once, and then the number is free for reuse, but the job
# is off this list.
running() {
  [ -n "${1:-}" ] || return 1
  [[ $'\n'"$(jobs -pr)"$'\n' == *$'\n'"$1"$'\n'* ]]
}

# end_process PID: asks it to end, gives it five seconds, then kills it, as long as it is still
# this shell's running child; collects its status either way.
end_process() {
  local pid=${1:-}
  [ -n "$pid" ] || return 0
  if running "$pid"; then
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do running "$pid" || break; sleep 0.1; done
    if running "$pid"; then kill -9 "$pid" 2>/dev/null || true; fi
  fi
  wait "$pid" 2>/dev/null || true
}
