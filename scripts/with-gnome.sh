#!/usr/bin/env bash
# Runs a command in a GNOME Wayland session of its own, headless, started here and known to be
# ready:
#
#   scripts/with-gnome.sh [--size WxH] -- COMMAND [ARGS...]
#
# What a program sees in GNOME's session on Debian's default desktop, without a screen:
# - GNOME's compositor, mutter, as the Wayland display server on a virtual monitor (--headless),
#   with XWayland for X programs (DISPLAY); it draws no title bars for Wayland programs (they draw
#   their own) and applies GNOME's window rules and keys (Super+Up) with GNOME's default settings
#   (GSettings in memory: nobody's dconf);
# - XDG_CURRENT_DESKTOP=GNOME and XDG_SESSION_TYPE=wayland;
# - the desktop portal with its GTK backend, which hands out GNOME's settings (the title bar's
#   button layout, the colour scheme) as in a GNOME session; it is asked once before the command
#   starts, so the command finds it answering;
# - a session bus with the accessibility bus (scripts/with-a11y-bus.sh), as a GNOME session has;
# - PipeWire, which mutter's screen cast needs: tests/e2e/gnome_fern.py takes pictures of the
#   screen and sends keys and the pointer through mutter's screen-cast and remote-desktop
#   interfaces, the way a remote desktop does (the headless seat has no keyboard or pointer).
# WAYLAND_DISPLAY names the compositor (by its socket's full path) and QT_QPA_PLATFORM is left
# to the caller. Inside, scripts/with-orca.sh adds the screen reader.
# Everything started here is ended here, however the run ends (scripts/process.sh): after TERM
# it exits 143, after Ctrl-C 130; the command's exit status is this script's, and any other than
# 0 is said on stderr with mutter's log.
set -euo pipefail
source "$(dirname "$0")/process.sh"
hier=$(cd "$(dirname "$0")" && pwd)

size=1024x768
if [ "${1:-}" = --size ]; then size=$2; shift 2; fi
[ "${1:-}" = -- ] && shift
[ $# -gt 0 ] || { echo "usage: $0 [--size WxH] -- COMMAND [ARGS...]" >&2; exit 2; }
[[ "$size" =~ ^[0-9]+x[0-9]+$ ]] || { echo "with-gnome: --size wants WxH, not $size" >&2; exit 2; }

if [ -z "${TARVEL_GNOME_INNEN:-}" ]; then
  for tool in mutter Xwayland xkbcomp pipewire pw-cli pw-dump pw-link gdbus /usr/libexec/xdg-desktop-portal \
              /usr/libexec/xdg-desktop-portal-gtk; do
    command -v "$tool" >/dev/null || { echo "with-gnome: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 2; }
  done
  # The session's runtime folder (mode 0700, as Wayland and PipeWire want), for all of the run.
  work=$(mktemp -d "${TMPDIR:-/tmp}/tarvel-gnome.XXXXXX")
  end_session() { end_process "$cpid"; }
  on_exit with-gnome end_session "$work"
  export XDG_RUNTIME_DIR=$work
  status=0
  TARVEL_GNOME_INNEN=1 run_command bash "$hier/with-a11y-bus.sh" -- bash "$0" --size "$size" -- "$@" || status=$?
  exit "$status"
fi

# Inside the session bus.
unset TARVEL_GNOME_INNEN DISPLAY WAYLAND_DISPLAY
work=$XDG_RUNTIME_DIR
pw_pid='' m_pid=''
stop_session() {
  end_process "$cpid"
  end_process "$m_pid"
  end_process "$pw_pid"
}
on_exit "with-gnome (inside the session)" stop_session

show_log() {
  echo "with-gnome: $*" >&2
  local f
  for f in mutter pipewire; do
    [ -s "$work/$f.log" ] || continue
    echo "---- $f log ----" >&2
    tail -n 40 "$work/$f.log" >&2
  done
  echo "-----------------" >&2
}

# What scripts/process.sh's wait_for calls when what it waits for does not come.
wait_failed() { show_log "$@"; }
hat_namen() {
  local n
  for n in "$@"; do
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
      --method org.freedesktop.DBus.NameHasOwner "$n" | grep -q true || return 1
  done
}

export GSETTINGS_BACKEND=memory XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland XDG_SESSION_DESKTOP=gnome
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
# GNOME's own portal backend needs gnome-shell; the GTK one serves the settings alike.
mkdir -p "$XDG_CONFIG_HOME/xdg-desktop-portal"
printf '[preferred]\ndefault=gtk\n' >"$XDG_CONFIG_HOME/xdg-desktop-portal/portals.conf"

pipewire </dev/null >"$work/pipewire.log" 2>&1 &
pw_pid=$!
wait_for 30 "$pw_pid" "pipewire" pw-cli info 0

# XWayland's sockets go into /tmp/.X11-unix, which a booted system makes (systemd-tmpfiles); a
# fresh /tmp (a container, a minimal system) lacks it, and mutter 48 then fails at once.
[ -d /tmp/.X11-unix ] || { mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix; }
mutter --wayland --headless --virtual-monitor "$size" --wayland-display tarvel \
       </dev/null >"$work/mutter.log" 2>&1 &
m_pid=$!
wait_for 30 "$m_pid" "mutter" hat_namen org.gnome.Mutter.ScreenCast org.gnome.Mutter.RemoteDesktop
wait_for 30 "$m_pid" "mutter's Wayland socket" test -S "$work/tarvel"
# XWayland, for X programs, as in GNOME's session: the display that mutter names in its log, with
# the key it wrote into the runtime folder. Orca reads the keyboard's map from it.
x_display() { grep -o -m1 'Using public X11 display :[0-9]*' "$work/mutter.log" | grep -o ':[0-9]*$'; }
wait_for 30 "$m_pid" "mutter's X display" x_display
DISPLAY=$(x_display)
XAUTHORITY=$(ls "$work"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
export DISPLAY XAUTHORITY
wait_for 30 "$m_pid" "XWayland on $DISPLAY" xkbcomp "$DISPLAY" /dev/null
# By their full paths, so that a helper inside that makes a runtime folder of its own
# (scripts/with-orca.sh) keeps the compositor and PipeWire.
export WAYLAND_DISPLAY=$work/tarvel PIPEWIRE_RUNTIME_DIR=$work

# Services the bus starts on demand (the portal and its backend) get the session's settings too.
dbus-update-activation-environment WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE XDG_SESSION_DESKTOP \
  XDG_RUNTIME_DIR XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME GSETTINGS_BACKEND TARVEL_LAUF
lies_knopfordnung() {
  gdbus call --session --dest org.freedesktop.portal.Desktop --object-path /org/freedesktop/portal/desktop \
    --method org.freedesktop.portal.Settings.Read org.gnome.desktop.wm.preferences button-layout
}
# The bus starts the portal on this first question (mutter stands for the session meanwhile).
wait_for 30 "$m_pid" "the desktop portal's settings" lies_knopfordnung

status=0
run_command "$@" || status=$?
[ "$status" -eq 0 ] || show_log "the command ended with status $status"
exit "$status"
