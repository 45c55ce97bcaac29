#!/usr/bin/env bash
# Renders docs/board.png, docs/board-playing.png and the four information windows, offscreen; and
# with --gnome also docs/gnome-wayland.png, the whole screen of GNOME's Wayland session with the
# game (scripts/with-gnome.sh; taken on Debian 13, whose Qt draws GNOME's own title bar).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default -DTARVEL_WERKZEUGE=ON >/dev/null  # the screenshot tool in tools/fotos/
cmake --build --preset default --target tarvel_fotos
QT_QPA_PLATFORM=offscreen ./build/default/tools/fotos/tarvel_fotos docs
if [ "${1:-}" = --gnome ]; then
  cmake --build --preset default --target gnome_test
  TARVEL_GNOME_BILD="$PWD/docs/gnome-wayland.png" \
    bash scripts/with-gnome.sh -- ./build/default/tests/e2e/gnome_test fensterUndTitelleiste
fi
