#!/usr/bin/env bash
# The game in a real X window (run under scripts/with-xserver.sh): mouse and keyboard reach the board, a turn
# runs, and "&Beenden" ends the process at once, also in the middle of a turn's animations, with
# an information window open, and after a burst of clicks on the joke button.
set -euo pipefail
tarvel=$1
export QT_QPA_PLATFORM=xcb

fail() { echo "FAIL: $*" >&2; exit 1; }

start_game() {
  "$tarvel" & pid=$!
  win=''
  for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --name '^Tarvel$' 2>/dev/null | head -n1 || true)
    [ -n "$win" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the game exited before its window appeared"
    sleep 0.1
  done
  [ -n "$win" ] || fail "no window titled Tarvel within 10 s"
  xdotool windowfocus "$win" 2>/dev/null || true
  eval "$(xdotool getwindowgeometry --shell "$win")"   # WIDTH, HEIGHT
  menu=$((HEIGHT - 487))                                # the board's client area is 487 px high
  [ "$WIDTH" -eq 750 ] || fail "window is $WIDTH px wide, not 750"
  [ "$menu" -gt 0 ] || fail "no room for the menu bar (height $HEIGHT)"
  sleep 0.3
}

click() { xdotool mousemove --window "$win" "$1" $((menu + $2)) click "${3:-1}"; }

ends_within() {  # seconds
  for _ in $(seq $(($1 * 10))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      # A sanitizer report at exit shows only in the status.
      local status=0
      wait "$pid" || status=$?
      [ "$status" -eq 0 ] || fail "the game ended with status $status"
      return 0
    fi
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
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
sleep 0.15
kill -0 "$pid" 2>/dev/null || fail "the game died during the turn"
xdotool key alt+d
sleep 0.2
xdotool key b
ends_within 2 "the game did not end within 2 s of Beenden during a turn"

# 2. An information window open and another hidden: Beenden still ends the program.
start_game
xdotool key alt+r     # the rules window
sleep 0.5
xdotool windowfocus "$win" 2>/dev/null || true
click 600 180                         # free surface: hides it
xdotool key alt+t     # the About window, left open
sleep 0.5
xdotool windowfocus "$win" 2>/dev/null || true
xdotool key alt+d
sleep 0.2
xdotool key b
ends_within 2 "an information window kept the program alive"

# 3. A burst of clicks and Space presses on the joke button, faster than its flash: the game
#    stays alive and still ends cleanly.
start_game
click 288 48                                   # cmd_Gag, which also takes the focus
xdotool click --repeat 2000 --delay 1 1
xdotool key --repeat 2000 --delay 1 space
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the game died under a burst of joke-button clicks"
xdotool key alt+d
sleep 0.2
xdotool key b
ends_within 5 "the game did not end within 5 s after the joke-button burst"

echo "1 passed, 0 failed"
