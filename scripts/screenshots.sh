#!/usr/bin/env bash
# Renders docs/board.png, docs/board-playing.png and the four information windows, offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default -DTARVEL_WERKZEUGE=ON >/dev/null  # the screenshot tool in tools/fotos/
cmake --build --preset default --target tarvel_fotos
QT_QPA_PLATFORM=offscreen ./build/default/tools/fotos/tarvel_fotos docs
