#!/usr/bin/env bash
# Every figure of docs/performance.md, each beside its bound (`make bench`).
#
#   scripts/bench/bench.sh [runs]   (default 5)
#
# Start-up, memory and idle CPU: Tarvel and the bare Qt window of bench/floor/ in turns,
# each start under an X server of its own, measured from outside by tarvel_fensteruhr; the
# order alternates from round to round, so that neither always follows the other. Start-up
# varies most from start to start (other work on the machine), so it has five times as many
# rounds again of starts alone.
# A turn's CPU and the flash timing: tarvel_zug, five runs of two turns each.
# The rules: tarvel_engine_bench (Google Benchmark), repetitions interleaved.
# Ends with status 1 if a figure misses its bound.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-5}
bin=build/default
cmake --preset default -DTARVEL_WERKZEUGE=ON >/dev/null  # the measuring programs in bench/
cmake --build --preset default --target tarvel tarvel_floor tarvel_fensteruhr tarvel_zug tarvel_engine_bench >/dev/null
export QT_QPA_PLATFORM=xcb

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvel-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Runs a measuring program under its own X server; its output goes to $work/$1.
measure() {
  local name=$1; shift
  if ! bash scripts/with-xserver.sh -- "$@" >>"$work/$name" 2>"$work/err"; then
    echo "bench: $name failed:" >&2
    cat "$work/err" >&2
    exit 2
  fi
}

declare -A program=([tarvel]=$bin/app/tarvel [floor]=$bin/bench/floor/tarvel_floor)
for ((i = 1; i <= runs; ++i)); do
  echo "bench: round $i of $runs" >&2
  order=(floor tarvel)
  ((i % 2 == 0)) && order=(tarvel floor)
  for p in "${order[@]}"; do measure "$p" "$bin/bench/tarvel_fensteruhr" "${program[$p]}"; done
done
echo "bench: starts alone" >&2
for ((i = 1; i <= 5 * runs; ++i)); do
  order=(floor tarvel)
  ((i % 2 == 0)) && order=(tarvel floor)
  for p in "${order[@]}"; do measure "$p" "$bin/bench/tarvel_fensteruhr" --nur-start "${program[$p]}"; done
done
# The turns one run after the other, as a player plays them. (A turn that follows seconds of
# idleness, as in the rounds above, can cost more: an idle virtual processor wakes slowly.)
echo "bench: turns" >&2
for ((i = 1; i <= runs; ++i)); do measure zug "$bin/bench/tarvel_zug" 2; done
echo "bench: the rules" >&2
"$bin/bench/tarvel_engine_bench" --benchmark_repetitions="$runs" --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_format=csv >"$work/engine" 2>/dev/null

# The values of key=... from every line of a file, one a line.
values() { grep -o "$2=[0-9.]*" "$work/$1" | cut -d= -f2; }
median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2)}'; }
maximum() { sort -g | tail -n1; }

start_t=$(values tarvel start_ms | median);  start_f=$(values floor start_ms | median)
rss_t=$(values tarvel rss_kb | median);      rss_f=$(values floor rss_kb | median)
idle_t=$(values tarvel idle_ms | maximum);   idle_f=$(values floor idle_ms | maximum)
cpu=$(grep -o '[0-9.]* % of one core$' "$work/zug" | cut -d' ' -f1 | median)
for kind in set shown; do grep "^$kind " "$work/zug" | cut -d: -f2 | tr ' ' '\n' | grep . >"$work/$kind"; done
phases=$(wc -l <"$work/set")
set_med=$(median <"$work/set");      set_max=$(maximum <"$work/set")
shown_med=$(median <"$work/shown");  shown_max=$(maximum <"$work/shown")
per_second() { grep "^\"$1_median\"" "$work/engine" | cut -d, -f7; }
evals=$(per_second Auswertungen);  turns=$(per_second Zuege)

missed=0
# figure, Tarvel, floor, ratio, bound, test: an awk condition over t (Tarvel) and r (ratio), or
# - for a figure shown beside another without a bound of its own
row() {
  local ok=''
  if [ "$6" != - ]; then
    ok=$(awk -v t="$2" -v r="${4:-0}" "BEGIN {print ($6) ? \"ok\" : \"MISSED\"}")
    [ "$ok" = ok ] || missed=1
  fi
  printf '%-46s %10s %10s %6s   %-22s %s\n' "$1" "$(show "$2")" "$(show "$3")" "$(show "$4" %.3f)" "$5" "$ok"
}
show() { [ -z "$1" ] && return; awk -v v="$1" -v f="${2:-%.2f}" 'BEGIN {printf f, v}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {print a / b}'; }
mb() { awk -v k="$1" 'BEGIN {print k / 1024}'; }
thousands() { awk -v n="$1" 'BEGIN {print n / 1e3}'; }

echo
echo "Tarvel beside a bare Qt window; $(date -u '+%F %H:%M') UTC, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-46s %10s %10s %6s   %-22s %s\n' figure Tarvel floor ratio bound ""
row "start-up to first mapped window, ms ($(values tarvel start_ms | wc -l) runs)" "$start_t" "$start_f" "$(ratio "$start_t" "$start_f")" "<= 1.15 x floor" "r <= 1.15"
row "resident memory 2 s after mapping, MB ($runs runs)" "$(mb "$rss_t")" "$(mb "$rss_f")" "$(ratio "$rss_t" "$rss_f")" "<= 1.10 x floor" "r <= 1.10"
row "CPU while idle for 5 s, ms (highest of $runs)" "$idle_t" "$idle_f" "" "0 ms" "t == 0"
row "CPU during a turn, % of its wall time" "$cpu" "" "" "<= 1 %" "t <= 1"
row "flash colour set, ms late: median of $phases" "$set_med" "" "" "<= 1 ms" "t <= 1"
row "flash colour set, ms late: maximum" "$set_max" "" "" "<= 5 ms" "t <= 5"
row "  ... and painted: median" "$shown_med" "" "" "(adds Qt's paint)" -
row "  ... and painted: maximum" "$shown_max" "" "" "" -
row "rules: throws evaluated, thousands/s" "$(thousands "$evals")" "" "" ">= 1" "t >= 1"
row "rules: whole turns, thousands/s" "$(thousands "$turns")" "" "" ">= 1" "t >= 1"
if awk -v l="$(cut -d' ' -f1 /proc/loadavg)" -v n="$(nproc)" 'BEGIN {exit !(l > n / 2)}'; then
  echo "note: other work kept the machine busy; the timing maxima then show its scheduler more than the game"
fi
exit "$missed"
