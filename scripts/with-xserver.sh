#!/usr/bin/env bash
# Runs a command under an X server of its own, started here and known to be ready:
#
#   scripts/with-xserver.sh [--screen WxHxD] -- COMMAND [ARGS...]
#
# Every test and script that needs a display goes through this one helper, because the usual
# wrapper (xvfb-run) fails now and then on a machine that has never started an X server:
# - Xvfb picks a free display itself and names it on a pipe once it accepts clients (-displayfd),
#   so there is no guessing of numbers and no race for a lock file;
# - -noreset: without it the server resets whenever its last client leaves, and a short-lived
#   client (an xdotool search) that exits while the game is still connecting takes the game's
#   half-made connection with it ("could not connect to display");
# - -nolisten tcp and no auth file: only local clients, no xauth cookie to go stale;
# - the command runs only after a real client has connected and left again;
# - the server's log is kept and shown when anything fails; only the server started here is ended;
# - ended by its command, by TERM or by Ctrl-C, it ends the command, then the server, then
#   anything the command left behind (scripts/process.sh), and exits 143 after TERM, 130 after INT.
# The command's exit status is this script's exit status; any other than 0 is said on stderr.
set -euo pipefail
source "$(dirname "$0")/process.sh"

screen=1280x1024x24
if [ "${1:-}" = --screen ]; then screen=$2; shift 2; fi
[ "${1:-}" = -- ] && shift
[ $# -gt 0 ] || { echo "usage: $0 [--screen WxHxD] -- COMMAND [ARGS...]" >&2; exit 2; }
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "with-xserver: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvel-x.XXXXXX")
xpid=''
stop_server() {
  end_process "$cpid"
  end_process "$xpid"
}
on_exit with-xserver stop_server "$work"

show_log() {
  echo "with-xserver: $*" >&2
  echo "---- Xvfb log ----" >&2
  cat "$work/xvfb.log" >&2 || true
  echo "------------------" >&2
}

mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
xpid=$!

# Xvfb writes the display number once it listens. Read it with a deadline: a server that dies
# before that closes the pipe, and read returns empty.
display=''
exec 4<"$work/displayfd"
read -r -t 30 -u 4 display || true
exec 4<&-
if ! [[ "$display" =~ ^[0-9]+$ ]]; then
  show_log "Xvfb did not report a display within 30 s"
  exit 1
fi
export DISPLAY=":$display"
unset XAUTHORITY
# The command sees this X server alone, not the Wayland desktop it may have been started from
# (with-orca.sh would take that for the window manager, and Qt might choose it).
unset WAYLAND_DISPLAY
# Without a session bus, libdbus (which Qt asks for one) tries to start a bus through the new
# display; that fails where dbus-launch is missing, and leaks in the attempt, which a sanitizer
# build reports as an error at exit. A bus that the caller set up is kept.
export DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-disabled:}"

# A real client must get in before the command starts.
connected=false
for _ in $(seq 100); do
  if xdotool getdisplaygeometry >/dev/null 2>&1; then connected=true; break; fi
  running "$xpid" || break
  sleep 0.1
done
if ! $connected; then
  show_log "no client could connect to $DISPLAY"
  exit 1
fi

status=0
run_command "$@" || status=$?
if [ "$status" -ne 0 ]; then
  show_log "the command ended with status $status on $DISPLAY"
fi
exit "$status"
