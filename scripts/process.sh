# Sourced by the helper scripts that start a server for one command (with-xserver.sh,
# with-a11y-bus.sh): ends a process that the script itself started, and nothing else.

# end_process PID: asks it to end, gives it five seconds, then kills it; waits for it either way.
end_process() {
  local pid=$1
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 0
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
