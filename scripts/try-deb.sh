#!/usr/bin/env bash
# Installs a Tarvel package on this system, as a user would, and plays it briefly:
#
#   scripts/try-deb.sh PACKAGE.deb
#
# apt installs the package with what it depends on; the installed `tarvel` is started under an X
# server of its own (scripts/with-xserver.sh), must show its window titled "Tarvel", and must end
# with status 0 when "Datei → Beenden" is chosen by keys (Alt+D, B). Then a blind player plays it
# by keyboard under the Orca of this system (tests/e2e/vorgelesen.py): each bet said once, every
# throw and result with its credit, the rules window, a new game. CI uses it for the
# package built on one Debian release, installed on the next one, where another Qt and another
# Orca run it. Needs root or sudo, and the test packages (scripts/install-deps.sh).
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
[ $# -eq 1 ] && [ -f "$1" ] || { echo "usage: $0 PACKAGE.deb" >&2; exit 2; }
paket=$(realpath "$1")

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "$paket"
echo "try-deb: installed $(dpkg-query -W -f='${Package} ${Version} (${Architecture})' tarvel)"
programm=$(PATH=$PATH:/usr/games command -v tarvel) || { echo "FAIL: no tarvel on the path after installing" >&2; exit 1; }

bash "$hier/with-xserver.sh" -- bash -c '
  fail() { echo "FAIL: $*" >&2; exit 1; }
  QT_QPA_PLATFORM=xcb "$1" & pid=$!
  fenster=""
  for _ in $(seq 300); do
    fenster=$(xdotool search --onlyvisible --name "^Tarvel\$" 2>/dev/null | head -n1) && [ -n "$fenster" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the installed game ended before its window appeared"
    sleep 0.1
  done
  [ -n "$fenster" ] || { kill "$pid"; fail "no window titled Tarvel within 30 s"; }
  echo "try-deb: the installed game shows its window"
  # No window manager here: the window gets the keyboard directly.
  xdotool windowfocus --sync "$fenster" key --delay 200 alt+d b
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "Datei, Beenden did not end the game within 10 s"; }
  status=0; wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "the game ended with status $status"
  echo "try-deb: Datei, Beenden ended it with status 0"
' try-deb "$programm"

echo "try-deb: a game by keyboard under Orca $(dpkg-query -W -f='${Version}' orca), Qt $(dpkg-query -W -f='${Status} ${Version}\n' 'libqt6core6*' 2>/dev/null | awk '/ installed /{ print $NF; exit }')"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 bash "$hier/with-xserver.sh" -- bash "$hier/with-a11y-bus.sh" -- \
  bash "$hier/with-orca.sh" -- /usr/bin/python3 "$hier/../tests/e2e/vorgelesen.py" "$programm" ||
  { status=$?; echo "FAIL: try-deb: the installed game under Orca (status $status)" >&2; exit "$status"; }
echo "try-deb: Orca heard the installed game"
