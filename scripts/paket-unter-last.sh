#!/usr/bin/env bash
# The package built twice, again and again, while busy loops take the cores: each run builds the
# game afresh from a copy of the source elsewhere (allein_bauen) and compares its package with
# this tree's, byte for byte (paket_reproduzierbar).
#
#   scripts/paket-unter-last.sh [RUNS] [BUSY LOOPS] [ADDRESS SPACE LIMIT IN KB]
#
# RUNS (20 by default) stop at the first failure; BUSY LOOPS (2 by default) spin beside them and
# are ended with the script. A limit (ulimit -v) applies to the copy's build and the packaging
# only, not to this tree's build: a compiler that chose its work by the memory it sees would make
# the two programs differ.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/process.sh

runs=${1:-20}
busy=${2:-2}
limit=${3:-}
tests='^(paket_bauen|allein_bauen|paket_reproduzierbar)$'

cmake --preset default >/dev/null
cmake --build --preset default

loads=()
cleanup() { for p in "${loads[@]}"; do end_process "$p"; done; }
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
for _ in $(seq "$busy"); do (while :; do :; done) & loads+=($!); done

echo "paket-unter-last: up to $runs fresh builds of the package, beside $busy busy loops on $(nproc) cores${limit:+, address space limited to $limit kB}"
passed=0
start=$SECONDS
for i in $(seq "$runs"); do
  if ! ( [ -z "$limit" ] || ulimit -v "$limit"; ctest --preset default -R "$tests" ); then
    echo "paket-unter-last: run $i failed, after $passed passed, in $((SECONDS - start)) s" >&2
    exit 1
  fi
  passed=$((passed + 1))
  echo "paket-unter-last: $passed of $runs passed, $((SECONDS - start)) s"
done
echo "paket-unter-last: all $passed passed in $((SECONDS - start)) s"
