#!/usr/bin/env bash
# The game in a real X window (run under scripts/with-xserver.sh): mouse and keyboard reach the board, a turn
# runs, and "&Beenden" ends the process at once, also in the middle of a turn's animations, with
# an information window open, and after a burst of clicks on the joke button.
set -Eeuo pipefail  # -E: the ERR trap below also reports inside functions
tarvel=$1
export QT_QPA_PLATFORM=xcb
source "$(dirname "$0")/../../scripts/process.sh"

pid=''
# A game that a failed check leaves behind is ended with the script; a status other than 0 is
# said with the script's name (scripts/process.sh).
end_game() { end_process "$pid"; }
on_exit echtes_fenster end_game

fail() { echo "FAIL: $*" >&2; exit 1; }
# A command that fails outside a check (an xdotool call, say) ends the script through set -e:
# say which, so that such a failure is not silent.
trap 'echo "FAIL: line $LINENO: \"$BASH_COMMAND\" failed with status $?" >&2' ERR

# wait_for DESCRIPTION COMMAND...: runs COMMAND every 0.1 s until it succeeds, for at most 10 s;
# fails if the game ends meanwhile.
wait_for() {
  local what=$1; shift
  for _ in $(seq 100); do
    "$@" && return 0
    running "$pid" || fail "the game exited while waiting for $what"
    sleep 0.1
  done
  fail "no $what within 10 s"
}

# The game's visible windows, one id a line.
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort || true; }
# Whether at least $2 (1 by default) visible windows are named exactly $1.
shows() { [ "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l)" -ge "${2:-1}" ]; }

start_game() {
  "$tarvel" & pid=$!
  wait_for "window titled Tarvel" shows Tarvel
  win=$(xdotool search --onlyvisible --name '^Tarvel$' | head -n1)
  focus_board
  eval "$(xdotool getwindowgeometry --shell "$win")"   # WIDTH, HEIGHT
  menu=$((HEIGHT - 487))                                # the board's client area is 487 px high
  [ "$WIDTH" -eq 750 ] || fail "window is $WIDTH px wide, not 750"
  [ "$menu" -gt 0 ] || fail "no room for the menu bar (height $HEIGHT)"
}

# There is no window manager: the board gets the keyboard when the test gives it, and keys go
# out only once the X server says it has it.
focus_board() {
  timeout 10 xdotool windowfocus --sync "$win" || fail "the board did not get the keyboard focus"
}

click() { xdotool mousemove --window "$win" "$1" $((menu + $2)) click "${3:-1}"; }

# "&Beenden" from the keyboard: Alt+D opens "Datei", and once its menu is on the screen (a new
# window of the game), B.
quit_by_menu() {
  local before
  before=$(windows)
  xdotool key alt+d
  wait_for "open Datei menu" bash -c '[ -n "$(comm -13 <(echo "$1") <(xdotool search --onlyvisible --pid "$2" 2>/dev/null | sort))" ]' \
    menu_open "$before" "$pid"
  xdotool key b
}

# The game must be gone within the given seconds. Generous: the ending itself is timed in
# ende_test; here a sanitizer's leak check at exit on a busy machine must not count as a hang.
ends_within() {  # seconds, message
  for _ in $(seq $(($1 * 10))); do
    if ! running "$pid"; then
      # A sanitizer report at exit shows only in the status.
      local status=0
      wait "$pid" || status=$?
      pid=''
      [ "$status" -eq 0 ] || fail "the game ended with status $status"
      return 0
    fi
    sleep 0.1
  done
  fail "$2"
}

# 1. Chips on every field, then a turn; "&Beenden" in the middle of its flashes.
start_game
# Centres of the 35 field buttons in client pixels (twips / 15).
fields="88,48 192,48 384,48 488,48
  64,120 120,120 176,120 64,176 120,176 176,176 64,232 120,232 176,232
  400,120 456,120 512,120 400,176 456,176 512,176 400,232 456,232 512,232
  288,120 288,176 288,232
  72,304 144,304 216,304 288,304 360,304 432,304 504,304
  104,368 288,368 472,368"
for f in $fields; do click "${f%,*}" "${f#*,}"; done
click 660 384          # "Würfeln"
running "$pid" || fail "the game died during the turn"
quit_by_menu
ends_within 10 "the game did not end within 10 s of Beenden during a turn"

# 2. An information window open and another hidden: Beenden still ends the program.
start_game
xdotool key alt+r     # the rules window
wait_for "rules window" shows Regeln
focus_board
click 600 180                         # free surface: hides it
wait_for "rules window to hide" bash -c '! xdotool search --onlyvisible --name "^Regeln\$" >/dev/null 2>&1'
xdotool key alt+t     # the About window (titled Tarvel too), left open
wait_for "About window" shows Tarvel 2
focus_board
quit_by_menu
ends_within 10 "an information window kept the program alive"

# 3. A burst of clicks and Space presses on the joke button, faster than its flash: the game
#    stays alive and still ends cleanly.
start_game
click 288 48                                   # cmd_Gag, which also takes the focus
xdotool click --repeat 2000 --delay 1 1
xdotool key --repeat 2000 --delay 1 space
running "$pid" || fail "the game died under a burst of joke-button clicks"
quit_by_menu
ends_within 10 "the game did not end within 10 s after the joke-button burst"

echo "1 passed, 0 failed"
