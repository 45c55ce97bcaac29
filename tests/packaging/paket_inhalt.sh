#!/usr/bin/env bash
# The .deb holds what a desktop needs, and the program in it starts:
#
#   paket_inhalt.sh PACKAGE_FOLDER ID WITH_XSERVER
#
# unpacks the one .deb in PACKAGE_FOLDER with dpkg-deb -x into a temporary folder, compares its
# files with the list below, and starts the unpacked program under an X server of its own until
# its window maps.
set -euo pipefail
ordner=$1 id=$2 with_xserver=$3

fail() { echo "FAIL: $*" >&2; exit 1; }

debs=("$ordner"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb in $ordner, found: ${debs[*]}"
ziel=$(mktemp -d "${TMPDIR:-/tmp}/tarvel-paket.XXXXXX")
trap 'rm -rf "$ziel"' EXIT
dpkg-deb -x "${debs[0]}" "$ziel"

erwartet=$(sort <<LISTE
usr/games/tarvel
usr/share/applications/$id.desktop
usr/share/doc/tarvel/changelog.gz
usr/share/doc/tarvel/copyright
usr/share/icons/hicolor/16x16/apps/$id.png
usr/share/icons/hicolor/24x24/apps/$id.png
usr/share/icons/hicolor/32x32/apps/$id.png
usr/share/icons/hicolor/48x48/apps/$id.png
usr/share/icons/hicolor/64x64/apps/$id.png
usr/share/icons/hicolor/128x128/apps/$id.png
usr/share/icons/hicolor/256x256/apps/$id.png
usr/share/icons/hicolor/scalable/apps/$id.svg
usr/share/man/man6/tarvel.6.gz
usr/share/metainfo/$id.metainfo.xml
LISTE
)
gefunden=$(cd "$ziel" && find . -type f -printf '%P\n' | sort)
if [ "$gefunden" != "$erwartet" ]; then
  diff <(echo "$erwartet") <(echo "$gefunden") >&2 || true
  fail "the package's files differ from the list (< expected, > found)"
fi
[ -x "$ziel/usr/games/tarvel" ] || fail "usr/games/tarvel is not executable"
grep -qx "Exec=tarvel" "$ziel/usr/share/applications/$id.desktop" || fail "the menu entry does not start tarvel"
# The software-centre entry as installed: its launchable must be the menu entry beside it.
appstreamcli validate-tree --no-net "$ziel" || fail "appstreamcli finds fault with the installed tree"

# The unpacked program, with the libraries of the system it is installed on.
bash "$with_xserver" -- bash -c '
  QT_QPA_PLATFORM=xcb "$1" & pid=$!
  for _ in $(seq 100); do
    if xdotool search --onlyvisible --name "^Tarvel\$" >/dev/null 2>&1; then
      kill "$pid"; wait "$pid" 2>/dev/null || true
      echo "the unpacked program shows its window"
      exit 0
    fi
    kill -0 "$pid" 2>/dev/null || { echo "FAIL: the unpacked program exited before its window appeared" >&2; exit 1; }
    sleep 0.1
  done
  kill "$pid"; echo "FAIL: no window titled Tarvel within 10 s" >&2; exit 1
' paket_start "$ziel/usr/games/tarvel"
