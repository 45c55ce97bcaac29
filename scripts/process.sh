# Sourced by the scripts that start processes and must end them (with-xserver.sh,
# with-a11y-bus.sh, the real-window test): ends a process that the script itself started, and
# nothing else.

# running PID: whether PID is still a child of this shell (a subshell counts as its own shell).
# Unlike `kill -0`, this never takes a number that has been given to another process since: bash
# collects an ended child's status at once, and then the number is free for reuse, but no process
# that has it now is our child. A child that has ended but is not yet collected still counts;
# signalling it does no harm.
running() {
  local stat fields
  [ -n "${1:-}" ] && [ -r "/proc/$1/stat" ] || return 1
  # The process may be collected between the test and the read: then it is not running.
  { stat=$(< "/proc/$1/stat"); } 2>/dev/null || return 1
  # "pid (name) state ppid ...": the name may hold spaces and brackets, so read after the last ")".
  read -r -a fields <<< "${stat##*) }"
  [ "${fields[1]:-}" = "$BASHPID" ]
}

# end_process PID: asks it to end, gives it five seconds, then kills it, as long as it is still
# this shell's child. No `wait`: bash collects the status of its children by itself, and a
# `wait` for one whose status was collected while a trap interrupted another `wait` can block
# for good (bash 5.2).
end_process() {
  local pid=${1:-}
  running "$pid" || return 0
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 50); do running "$pid" || return 0; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
  for _ in $(seq 50); do running "$pid" || return 0; sleep 0.1; done
}

# run_command COMMAND...: runs COMMAND in the background with the script's own standard input and
# waits for it, so that a signal to the script is handled at once (bash runs a trap only after
# the command in the foreground has finished). Its PID stands in cpid meanwhile, for the script's
# EXIT trap to end it before what the command runs on. Returns the command's status.
cpid=''
run_command() {
  "$@" <&0 &
  cpid=$!
  local status=0
  wait "$cpid" || status=$?
  cpid=''
  return "$status"
}
