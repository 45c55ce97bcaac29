#!/usr/bin/env bash
# Renders docs/board.png, docs/board-playing.png and the four information windows, offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset default --target tarvel_fotos
QT_QPA_PLATFORM=offscreen ./build/default/scripts/fotos/tarvel_fotos docs
