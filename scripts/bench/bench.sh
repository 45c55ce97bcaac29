#!/usr/bin/env bash
# Every figure of docs/performance.md, each beside its bound (`make bench`).
#
#   scripts/bench/bench.sh [runs]   (default 5)
#
# Start-up, memory and idle CPU: Tarvel and the bare Qt window of scripts/bench/floor/ in turns,
# each start under an X server of its own, measured from outside by tarvel_fensteruhr; the
# order alternates from round to round, so that neither always follows the other.
# A turn's CPU and the flash timing: tarvel_zug, one run per round, two turns each.
# The rules: tarvel_engine_bench (Google Benchmark), repetitions interleaved.
# Ends with status 1 if a figure misses its bound.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-5}
bin=build/default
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

declare -A program=([tarvel]=$bin/app/tarvel [floor]=$bin/scripts/bench/floor/tarvel_floor)
for ((i = 1; i <= runs; ++i)); do
  echo "bench: round $i of $runs" >&2
  order=(floor tarvel)
  ((i % 2 == 0)) && order=(tarvel floor)
  for p in "${order[@]}"; do measure "$p" "$bin/scripts/bench/tarvel_fensteruhr" "${program[$p]}"; done
  measure zug "$bin/scripts/bench/tarvel_zug" 2
done
echo "bench: the rules" >&2
"$bin/scripts/bench/tarvel_engine_bench" --benchmark_repetitions="$runs" --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_format=csv >"$work/engine" 2>/dev/null

# The values of key=... from every line of a file, one a line.
values() { grep -o "$2=[0-9.]*" "$work/$1" | cut -d= -f2; }
median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2)}'; }
maximum() { sort -g | tail -n1; }

start_t=$(values tarvel start_ms | median);  start_f=$(values floor start_ms | median)
rss_t=$(values tarvel rss_kb | median);      rss_f=$(values floor rss_kb | median)
idle_t=$(values tarvel idle_ms | maximum);   idle_f=$(values floor idle_ms | maximum)
cpu=$(grep -o '[0-9.]* % of one core$' "$work/zug" | cut -d' ' -f1 | median)
phases=$(grep '^phases' "$work/zug" | cut -d: -f2 | tr ' ' '\n' | grep . >"$work/phases"; wc -l <"$work/phases")
late_med=$(median <"$work/phases");  late_max=$(maximum <"$work/phases")
per_second() { grep "^\"$1_median\"" "$work/engine" | cut -d, -f7; }
evals=$(per_second Auswertungen);  turns=$(per_second Zuege)

missed=0
# figure, Tarvel, floor, ratio or "", bound text, test (awk expression over t and r)
row() {
  local ok
  ok=$(awk -v t="$2" -v r="${4:-0}" "BEGIN {print ($6) ? \"ok\" : \"MISSED\"}")
  [ "$ok" = ok ] || missed=1
  printf '%-44s %12s %12s %7s   %-24s %s\n' "$1" "$2" "$3" "$4" "$5" "$ok"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
per_s() { awk -v n="$1" 'BEGIN {printf "%.2fM", n / 1e6}'; }

echo
echo "Tarvel against a bare Qt window ($runs runs each, medians; $(date -u +%F), $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg))"
printf '%-44s %12s %12s %7s   %-24s %s\n' figure Tarvel floor ratio bound ""
row "start-up, exec to first mapped window (ms)" "$start_t" "$start_f" "$(ratio "$start_t" "$start_f")" "<= 1.15 x floor" "r <= 1.15"
row "resident memory 2 s after mapping (MB)" "$(mb "$rss_t")" "$(mb "$rss_f")" "$(ratio "$rss_t" "$rss_f")" "<= 1.10 x floor" "r <= 1.10"
row "CPU while idle for 5 s (ms, highest run)" "$idle_t" "$idle_f" "" "0 ms" "t == 0"
row "CPU during a turn, 6 flashing fields (%)" "$cpu" "" "" "<= 1 % of wall time" "t <= 1"
row "flash phase lateness, median of $phases (ms)" "$late_med" "" "" "<= 1 ms" "t <= 1"
row "flash phase lateness, maximum (ms)" "$late_max" "" "" "<= 5 ms" "t <= 5"
row "rules: throws evaluated per second" "$(per_s "$evals")" "" "" ">= 1000 /s" "$evals >= 1000"
row "rules: whole turns per second" "$(per_s "$turns")" "" "" ">= 1000 /s" "$turns >= 1000"
exit "$missed"
