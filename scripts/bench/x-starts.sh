#!/usr/bin/env bash
# How often the game fails to reach its X server when started the way the real-window test
# starts it: under a fresh X server, with a short-lived xdotool polling for the window while the
# game connects. Several runs go side by side, optionally beside busy loops that load the CPU.
#
#   scripts/bench/x-starts.sh [helper|xvfb-run] [starts] [side by side] [busy loops]
#
# "helper" uses scripts/with-xserver.sh, "xvfb-run" Debian's wrapper (for comparison; needs xauth).
# Prints the number of starts whose game could not connect, or whose window never mapped.
set -euo pipefail
cd "$(dirname "$0")/../.."
wrapper=${1:-helper}
starts=${2:-100}
parallel=${3:-4}
busy=${4:-2}
tarvel=${TARVEL:-./build/default/app/tarvel}
[ -x "$tarvel" ] || { echo "build the game first (make build)" >&2; exit 2; }
source scripts/process.sh

one_start() {  # $1: log file
  local game='
    QT_QPA_PLATFORM=xcb "$0" 2>"$1.game" & pid=$!
    for _ in $(seq 100); do
      xdotool search --onlyvisible --name "^Tarvel$" >/dev/null 2>&1 && { kill "$pid"; wait "$pid" || true; exit 0; }
      kill -0 "$pid" 2>/dev/null || exit 1
      sleep 0.05
    done
    kill "$pid"; exit 1'
  local status=0
  case "$wrapper" in
    helper) bash scripts/with-xserver.sh -- bash -c "$game" "$tarvel" "$1" >"$1" 2>&1 & ;;
    xvfb-run) xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$game" "$tarvel" "$1" >"$1" 2>&1 & ;;
  esac
  # Ended from outside (the script is interrupted), the start ends its server and game with it.
  local wrapper_pid=$!
  trap 'end_process "$wrapper_pid"; exit 143' TERM
  wait "$wrapper_pid" || status=$?
  if [ "$status" -ne 0 ] || grep -q 'could not connect' "$1.game" 2>/dev/null; then
    echo "start $(basename "$1") failed (status $status):" >&2
    cat "$1.game" 2>/dev/null | head -3 >&2
    touch "$1.failed"
  fi
}

work=$(mktemp -d)
loads=()
pids=()
# Interrupted, the script ends what it started: the starts still running (each ends its own
# server and game), then the busy loops.
cleanup() {
  for p in "${pids[@]}" "${loads[@]}"; do end_process "$p"; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
for _ in $(seq "$busy"); do (while :; do :; done) & loads+=($!); done

for ((i = 0; i < starts; i += parallel)); do
  pids=()
  for ((j = i; j < i + parallel && j < starts; ++j)); do
    one_start "$work/$j" & pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p" || true; done
  pids=()
done
failed=$(find "$work" -name '*.failed' | wc -l)
echo "$wrapper: $failed of $starts starts failed ($parallel side by side, $busy busy loops)"
