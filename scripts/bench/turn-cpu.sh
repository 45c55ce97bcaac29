#!/usr/bin/env bash
# CPU use of the board while a turn's animations run, in a real X window (Xvfb).
# Usage: scripts/bench/turn-cpu.sh [turns]   (default 5; prints each turn and the median)
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --build --preset default --target tarvel_zug_cpu
QT_QPA_PLATFORM=xcb bash scripts/with-xserver.sh -- ./build/default/scripts/bench/tarvel_zug_cpu "${1:-5}"
