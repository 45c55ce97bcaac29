#!/usr/bin/env bash
# The helpers that start processes (X server, accessibility bus, Orca, Wayland compositor, GNOME
# session) leave nothing running, however they end:
#
#   helfer_enden.sh SCRIPTS_DIR
#
# Each helper runs around a long sleep in a session of its own, as ctest or a terminal would run
# it, and is ended in three ways:
# - TERM to the helper alone, as a parent or a timeout sends it: it exits with 143;
# - INT to its whole process group, as Ctrl-C in a terminal sends it: it exits with 130;
# - its command exits with status 3 and leaves a process behind: the helper exits with 3 and says so.
# Afterwards no process of the run may be left: none in the helper's session and none that carries
# the run's mark in its environment (a daemon may leave the session, but keeps its environment).
set -euo pipefail
scripts=$(cd "${1:?usage: helfer_enden.sh SCRIPTS_DIR}" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvel-enden.XXXXXX")
fehler=0
hpid='' mark=''

# The processes of a run, "PID SESSION COMMAND" a line: in the session SID, or marked MARK. Read
# from /proc (a minimal Debian has no ps); zombies have ended and do not count.
uebrig() {
  local sid=$1 mark=$2 p stat felder
  for p in /proc/[0-9]*; do
    { stat=$(< "$p/stat"); } 2>/dev/null || continue
    # "pid (name) state ppid pgrp session ...": the name may hold spaces, so read after the last ")".
    read -r -a felder <<< "${stat##*) }"
    [ "${felder[0]}" != Z ] || continue
    if [ "${felder[3]}" = "$sid" ] || grep -qzx "TARVEL_ENDEN_MARKE=$mark" "$p/environ" 2>/dev/null; then
      echo "${p#/proc/} ${felder[3]} $(tr '\0' ' ' < "$p/cmdline" 2>/dev/null)"
    fi
  done
}

# A helper that this test could not end is killed with what it started, whatever the outcome.
aufraeumen() {
  [ -z "$hpid" ] || uebrig "$hpid" "$mark" | while read -r p _; do kill -9 "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap aufraeumen EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# lauf NAME HOW HELPER...: runs HELPER... -- COMMAND in a session of its own and ends it HOW
# (TERM, INT or exit).
lauf() {
  local name=$1 how=$2; shift 2
  mark="$name-$how-$$-$RANDOM"
  local bereit="$work/$name-$how.bereit" log="$work/$name-$how.log"
  local befehl erwartet status=0 reste
  if [ "$how" = exit ]; then
    # A process left behind in the background, then a failure.
    befehl=(sh -c 'sleep 300 & : >"$1"; sleep 1; exit 3' befehl "$bereit")
    erwartet=3
  else
    befehl=(sh -c ': >"$1"; exec sleep 300' befehl "$bereit")
    erwartet=$([ "$how" = TERM ] && echo 143 || echo 130)
  fi
  # A session of its own (setsid execs in place: a background job of a script is no group
  # leader, so the helper's PID is its session's and group's id), and INT as a terminal's
  # foreground job gets it: a script's background job would ignore it.
  setsid env --default-signal=INT TARVEL_ENDEN_MARKE="$mark" "$@" -- "${befehl[@]}" >"$log" 2>&1 &
  hpid=$!
  for _ in $(seq 1200); do
    [ -e "$bereit" ] && break
    if ! kill -0 "$hpid" 2>/dev/null; then break; fi
    sleep 0.1
  done
  if [ ! -e "$bereit" ]; then
    echo "FAIL: $name: the command did not start within 120 s; the helper said:" >&2
    cat "$log" >&2
    fehler=1
    return
  fi
  case $how in
    TERM) kill -TERM "$hpid" ;;
    INT) kill -INT -- "-$hpid" ;;
  esac
  for _ in $(seq 600); do kill -0 "$hpid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$hpid" 2>/dev/null; then
    echo "FAIL: $name, $how: the helper did not end within 60 s" >&2
    fehler=1
  fi
  wait "$hpid" || status=$?
  reste=$(uebrig "$hpid" "$mark")
  hpid=''
  if [ -n "$reste" ]; then
    echo "FAIL: $name, $how: left running:" >&2
    echo "$reste" >&2
    # Ended here, so that the next case starts clean.
    echo "$reste" | while read -r p _; do kill -9 "$p" 2>/dev/null || true; done
    fehler=1
  fi
  if [ "$status" -ne "$erwartet" ]; then
    echo "FAIL: $name, $how: exit status $status, not $erwartet; the helper said:" >&2
    cat "$log" >&2
    fehler=1
  fi
  # A failure names the helper that reports it and the status it got.
  if [ "$how" = exit ] && ! grep -q "^${name%%+*}: .*status 3" "$log"; then
    echo "FAIL: $name, exit: no line from ${name%%+*} with the status 3; it said:" >&2
    cat "$log" >&2
    fehler=1
  fi
  echo "$name, $how: status $status${reste:+, processes left}"
}

x=$scripts/with-xserver.sh a11y=$scripts/with-a11y-bus.sh orca=$scripts/with-orca.sh wl=$scripts/with-wayland.sh
gnome=$scripts/with-gnome.sh
for how in TERM INT exit; do
  lauf with-xserver "$how" bash "$x"
  lauf with-a11y-bus "$how" bash "$a11y"
  lauf with-xserver+a11y "$how" bash "$x" -- bash "$a11y"
  lauf with-xserver+a11y+orca "$how" bash "$x" -- bash "$a11y" -- bash "$orca"
  lauf with-wayland "$how" bash "$wl"
  lauf with-gnome "$how" bash "$gnome"
  lauf with-gnome+orca "$how" bash "$gnome" -- bash "$orca"
done
[ "$fehler" -eq 0 ] || exit 1
echo "1 passed, 0 failed"
