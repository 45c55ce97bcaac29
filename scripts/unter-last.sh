#!/usr/bin/env bash
# The tests that time anything, again and again under the sanitizer build while busy loops take
# the cores: a test that passes here does not fail for a busy machine.
#
#   scripts/unter-last.sh [REPEATS] [TEST REGEX] [BUSY LOOPS] [PRESET]
#
# REPEATS (20 by default) runs of each test, stopping at the first failure (ctest --repeat
# until-fail); TEST REGEX selects them (by default the ending, animation, real-window and monkey
# tests); BUSY LOOPS (2 by default, one per core of a small machine) spin beside them and are
# ended with the script, as is anything a test left running (scripts/process.sh). PRESET is the
# build they run in: asan by default; default for the screen-reader tests, whose time goes to
# Orca, not to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/process.sh

repeats=${1:-20}
tests=${2:-'^(ende_test|ende_test_x11|animation_test|echtes_fenster|affentest|affentest_x11)$'}
busy=${3:-2}
preset=${4:-asan}

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"

loads=()
cleanup() { for p in "${loads[@]}"; do end_process "$p"; done; }
on_exit unter-last cleanup
for _ in $(seq "$busy"); do (while :; do :; done) & loads+=($!); done

echo "unter-last: $tests, up to $repeats runs each, beside $busy busy loops on $(nproc) cores"
start=$SECONDS
status=0
# In the background (run_command), so that TERM or Ctrl-C ends the runs at once.
run_command ctest --preset "$preset" -R "$tests" --repeat "until-fail:$repeats" || status=$?
echo "unter-last: status $status after $((SECONDS - start)) s"
exit "$status"
