#!/usr/bin/env bash
# How long a turn sounds to a blind player: a long game by keyboard under Orca with its defaults
# and German words, with speech that takes as long as espeak-ng's German voice needs, several
# times over. Prints each game's table (words and seconds per turn, from the roll key to the end
# of the result) and its medians; tests/e2e/zugdauer.py says how a turn is played and timed.
#
#   scripts/bench/zugdauer.sh [turns] [games]
set -euo pipefail
cd "$(dirname "$0")/../.."
turns=${1:-25}
games=${2:-3}
tarvel=${TARVEL:-./build/default/app/tarvel}
[ -x "$tarvel" ] || { echo "build the game first (make build)" >&2; exit 2; }
for game in $(seq "$games"); do
  echo "== game $game of $games, $turns turns"
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 TARVEL_SPRECHDAUER=1 TARVEL_ORCA_SPRACHE=de \
    scripts/with-xserver.sh -- scripts/with-a11y-bus.sh -- scripts/with-orca.sh -- \
    /usr/bin/python3 tests/e2e/zugdauer.py "$tarvel" "$turns" 2>/dev/null
done
