#!/usr/bin/env bash
# Runs a command where a screen reader would see it: a private D-Bus session with the AT-SPI
# accessibility bus and its registry, started here and known to be ready. Run it inside
# scripts/with-xserver.sh, so that the bus launcher can also name the bus on the display.
#
#   scripts/with-a11y-bus.sh -- COMMAND [ARGS...]
#
# - dbus-run-session gives the command a session bus of its own and ends that bus with it;
# - at-spi-bus-launcher starts the accessibility bus at once (--launch-immediately), and the
#   command starts only once the launcher owns its name and hands out the bus's address;
# - only the launcher started here is ended, and the command's exit status is this script's;
# - ended by TERM or Ctrl-C, it ends everything of the run, also what runs inside
#   dbus-run-session (which itself would die alone, leaving its bus and command running), by the
#   run's mark (scripts/process.sh); it exits 143 after TERM, 130 after INT.
set -euo pipefail
source "$(dirname "$0")/process.sh"

launcher=/usr/libexec/at-spi-bus-launcher
[ "${1:-}" = -- ] && shift
[ $# -gt 0 ] || { echo "usage: $0 -- COMMAND [ARGS...]" >&2; exit 2; }

if [ -z "${TARVEL_A11Y_SESSION:-}" ]; then
  for tool in dbus-run-session dbus-send "$launcher"; do
    command -v "$tool" >/dev/null || { echo "with-a11y-bus: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 2; }
  done
  # The command's own status is this script's. The inner run writes it down before it ends its
  # launcher, so that a failure of the session's teardown (dbus-run-session once answered 1 after a
  # command that had passed, on a busy machine) is reported but does not stand for the command's.
  statusdatei=$(mktemp "${TMPDIR:-/tmp}/tarvel-a11y-status.XXXXXX")
  end_session() { end_process "$cpid"; }
  on_exit with-a11y-bus end_session "$statusdatei"
  sitzung=0
  TARVEL_A11Y_SESSION=1 TARVEL_A11Y_STATUS=$statusdatei run_command dbus-run-session -- bash "$0" -- "$@" || sitzung=$?
  befehl=$(cat "$statusdatei")
  if [ -z "$befehl" ]; then
    echo "with-a11y-bus: the session ended with status $sitzung, and the command's own status was never written" >&2
    exit "$((sitzung == 0 ? 1 : sitzung))"
  fi
  [ "$sitzung" -eq "$befehl" ] || echo "with-a11y-bus: the session ended with status $sitzung, the command with $befehl" >&2
  exit "$befehl"
fi

# Only the buses started here: not those of a desktop session this may have been started from.
unset AT_SPI_BUS_ADDRESS

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvel-a11y.XXXXXX")
lpid=''
stop_launcher() {
  end_process "$cpid"
  end_process "$lpid"
}
on_exit "with-a11y-bus (inside dbus-run-session)" stop_launcher "$work"

"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
lpid=$!

# Ready when the launcher owns its name (asking the name itself earlier would make the session
# bus start a second launcher) and answers with the address of the accessibility bus.
owned() {
  dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true
}
address=''
for _ in $(seq 300); do
  if owned; then
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
                org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ' || true)
    [ -n "$address" ] && break
  fi
  running "$lpid" || break
  sleep 0.1
done
if [ -z "$address" ]; then
  echo "with-a11y-bus: the accessibility bus did not come up within 30 s" >&2
  cat "$work/launcher.log" >&2 || true
  exit 1
fi

status=0
run_command "$@" || status=$?
echo "$status" >"${TARVEL_A11Y_STATUS:-/dev/null}"
[ "$status" -eq 0 ] || { echo "with-a11y-bus: the command ended with status $status" >&2; cat "$work/launcher.log" >&2 || true; }
exit "$status"
