#!/usr/bin/env bash
# Runs a command under a Wayland compositor of its own, started here and known to be ready:
#
#   scripts/with-wayland.sh [--size WxH] -- COMMAND [ARGS...]
#
# The compositor is Debian's weston on its headless backend, the Wayland counterpart of Xvfb:
# - --use-pixman: without it the headless backend renders with nothing and spins a core;
# - its own XDG_RUNTIME_DIR (made here, mode 0700, as Wayland wants; root and users alike have
#   none on a bare machine) and a socket name of its own, so runs never meet a desktop's
#   compositor or one another;
# - --debug offers the screenshot protocol, so the command can take pictures with
#   weston-screenshooter (it writes wayland-screenshot-<date>_<time>.png into $XDG_PICTURES_DIR,
#   else into its working folder);
# - --idle-time=0: nobody touches this desktop, and it must not fade to black after five minutes;
# - --no-config: a user's weston.ini must not change what the tests see;
# - the command runs only after a real client has connected and left again;
# - the compositor's log is kept and shown when anything fails; only the compositor started here
#   is ended (it ends the shell's own clients with it), then anything the command left behind;
#   after TERM it exits 143, after Ctrl-C 130.
# The headless desktop has no seat: no keyboard, no pointer. WAYLAND_DISPLAY and XDG_RUNTIME_DIR
# name the compositor to the command, and QT_QPA_PLATFORM is left to the caller.
# The command's exit status is this script's exit status; any other than 0 is said on stderr.
set -euo pipefail
source "$(dirname "$0")/process.sh"

size=1280x1024
if [ "${1:-}" = --size ]; then size=$2; shift 2; fi
[ "${1:-}" = -- ] && shift
[ $# -gt 0 ] || { echo "usage: $0 [--size WxH] -- COMMAND [ARGS...]" >&2; exit 2; }
[[ "$size" =~ ^([0-9]+)x([0-9]+)$ ]] || { echo "with-wayland: --size wants WxH, not $size" >&2; exit 2; }
width=${BASH_REMATCH[1]} height=${BASH_REMATCH[2]}
command -v weston >/dev/null || { echo "with-wayland: weston is missing (scripts/install-deps.sh installs it)" >&2; exit 2; }
# The client that shows the compositor answers: weston-info (weston up to 10), or its successor.
probe=$(command -v wayland-info || command -v weston-info) ||
  { echo "with-wayland: neither wayland-info nor weston-info is there (weston 10 brings weston-info)" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvel-wl.XXXXXX")   # mode 0700, as mktemp makes it
wpid=''
stop_compositor() {
  end_process "$cpid"
  end_process "$wpid"
}
on_exit with-wayland stop_compositor "$work"

show_log() {
  echo "with-wayland: $*" >&2
  echo "---- weston log ----" >&2
  cat "$work/weston.log" >&2 || true
  echo "--------------------" >&2
}

export XDG_RUNTIME_DIR="$work"
export WAYLAND_DISPLAY=tarvel
weston --backend=headless-backend.so --use-pixman --no-config --idle-time=0 --debug \
       --width="$width" --height="$height" \
       --socket="$WAYLAND_DISPLAY" --log="$work/weston.log" </dev/null >/dev/null 2>&1 &
wpid=$!

# The socket appears once weston listens; a client that gets its globals and leaves again shows
# that it also answers. A compositor that dies on the way ends the wait at once.
connected=false
for _ in $(seq 300); do
  if [ -S "$work/$WAYLAND_DISPLAY" ] && "$probe" >/dev/null 2>&1; then connected=true; break; fi
  running "$wpid" || break
  sleep 0.1
done
if ! $connected; then
  show_log "no client could connect to the compositor within 30 s"
  exit 1
fi
# Without a session bus, libdbus tries to start one and leaks in the attempt (see with-xserver.sh).
export DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-disabled:}"
unset DISPLAY

status=0
run_command "$@" || status=$?
if [ "$status" -ne 0 ]; then
  show_log "the command ended with status $status on $WAYLAND_DISPLAY"
fi
exit "$status"
