# Sourced by the scripts that start processes and must end them (with-xserver.sh,
# with-a11y-bus.sh, with-orca.sh, with-wayland.sh, the real-window test): ends what the script
# started, and nothing else, however the script ends.

# The run's mark: every process started from a script that sources this file carries TARVEL_LAUF
# in its environment, and each nested script adds a part of its own ("/PID.TIME"). A process that
# leaves the script's process group or session (a daemon, a service that a D-Bus bus starts,
# what is left of a killed dbus-run-session) keeps its environment, so the script still finds
# everything of its own run by the mark, and nothing of its callers' runs (a shorter mark) or of
# other runs. The script itself carries its caller's mark: /proc/PID/environ is what a process
# was started with, not what it exported since.
TARVEL_LAUF="${TARVEL_LAUF:-}/$$.${EPOCHREALTIME/[.,]/}"
export TARVEL_LAUF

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

# run_processes: the PIDs of the processes that carry this run's mark, one a line. Zombies have
# no environment left and do not count: they have ended. The list of candidates is made before
# grep starts, as grep itself carries the mark.
run_processes() {
  local kandidaten=(/proc/[0-9]*/environ) treffer f
  treffer=$(grep -lzE -- "^TARVEL_LAUF=${TARVEL_LAUF//./\\.}(/|\$)" "${kandidaten[@]}" 2>/dev/null) || true
  for f in $treffer; do f=${f#/proc/}; echo "${f%/environ}"; done
}

# end_run: ends every process of the run that is still there: asks them all to end, gives them
# five seconds (a nested helper ends its own run meanwhile), then kills what is left, and what
# that started meanwhile, until none is left. A listed process that ends before the signal
# arrives frees its number, which the system hands out again only after going through the
# others, not within the microseconds between listing and signalling.
end_run() {
  local pids
  pids=$(run_processes)
  [ -n "$pids" ] || return 0
  # shellcheck disable=SC2086  # one PID a word
  kill $pids 2>/dev/null || true
  for _ in $(seq 50); do
    [ -n "$(run_processes)" ] || return 0
    sleep 0.1
  done
  for _ in $(seq 50); do
    pids=$(run_processes)
    [ -n "$pids" ] || return 0
    # shellcheck disable=SC2086
    kill -9 $pids 2>/dev/null || true
    sleep 0.1
  done
  echo "$exit_name: still running after being killed: $(run_processes | tr '\n' ' ')" >&2
}

# on_exit NAME CLEANUP [FOLDER]: however the script ends (its own exit, an error, TERM, INT), runs
# the function CLEANUP (the script's own order: the command before what it runs on), then
# end_run, then removes FOLDER (once nothing of the run can write to it any more), and exits
# with the script's status: 143 after TERM and 130 after INT, as a shell reports a process that
# such a signal ended. A status other than 0 is said on stderr with NAME, so that a failure always
# names the layer it passed through.
exit_name=${0##*/}
exit_signal=''
on_exit() {
  exit_name=$1 exit_cleanup=$2 exit_folder=${3:-}
  trap _at_exit EXIT
  trap 'exit_signal=TERM; exit 143' TERM
  trap 'exit_signal=INT; exit 130' INT
}
_at_exit() {
  local status=$?
  # A second signal must not cut the cleanup short, and a failing step of it must not end it:
  # set -e would, leaving the rest running, and the script would exit with that step's status
  # instead of its own, without a word.
  trap '' INT TERM
  set +e
  "$exit_cleanup"
  end_run
  [ -z "$exit_folder" ] || rm -rf "$exit_folder"
  if [ -n "$exit_signal" ]; then
    echo "$exit_name: ended by $exit_signal, exit status $status" >&2
  elif [ "$status" -ne 0 ]; then
    echo "$exit_name: exit status $status" >&2
  fi
  exit "$status"
}

# run_command COMMAND...: runs COMMAND in the background with the script's own standard input and
# waits for it, so that a signal to the script is handled at once (bash runs a trap only after
# the command in the foreground has finished). Its PID stands in cpid meanwhile, for the script's
# cleanup to end it before what the command runs on. Returns the command's status.
cpid=''
run_command() {
  "$@" <&0 &
  cpid=$!
  local status=0
  wait "$cpid" || status=$?
  cpid=''
  return "$status"
}

# wait_for SECONDS PID WHAT COMMAND...: asks COMMAND every tenth of a second until it succeeds;
# fails at once if the process PID that should bring it about has ended. A failure calls the
# script's own wait_failed with what failed (to show its logs), then exits with status 1.
wait_for() {
  local seconds=$1 pid=$2 what=$3; shift 3
  for _ in $(seq $((seconds * 10))); do
    "$@" >/dev/null 2>&1 && return 0
    if ! running "$pid"; then
      wait_failed "$what: it ended"
      exit 1
    fi
    sleep 0.1
  done
  wait_failed "$what within $seconds s"
  exit 1
}
