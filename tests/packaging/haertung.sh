#!/usr/bin/env bash
# The packaged program hardened as Debian hardens its own:
#
#   haertung.sh HARDENING_CHECK PACKAGE_FOLDER BUILT_PROGRAM COMPILER
#
# runs Debian's hardening-check on the program as the .deb in PACKAGE_FOLDER holds it
# (stripped): position-independent, stack protector, read-only relocations, immediate binding
# and control-flow protection must all be there. Two of its verdicts cannot be taken as they come:
#
# - FORTIFY: hardening-check looks for calls of the checked __memcpy_chk and its kind. glibc's
#   fortified memcpy calls the checked one only where the compiler knows the buffer's size; Qt's
#   containers grow on the heap, so their memcpy and memmove stay plain and hardening-check says
#   "only unprotected functions found" of a fortified program. What FORTIFY does leave is glibc's
#   wrappers themselves (bits/string_fortified.h, read only under _FORTIFY_SOURCE with
#   optimisation): the debug information of the built program (BUILT_PROGRAM, the same program
#   before stripping: one build id) must name them.
# - Control-flow protection is each processor's own: Intel's CET on x86-64, branch protection
#   (BTI and pointer authentication) on AArch64, neither elsewhere. hardening-check is asked only
#   for what the program's processor has; newer ones ask for branch protection on every machine.
# - CET: the linker marks a program for it only when every object in it is marked. Debian 12's C
#   start files (Scrt1.o) are not, so no program built there is, whatever its own code was
#   compiled with. Where they are marked, the mark is required; where not, our own code must
#   still begin its functions with endbr64 (main is checked).
set -euo pipefail
hardening_check=$1 ordner=$2 gebaut=$3 compiler=$4

fail() { echo "FAIL: $*" >&2; exit 1; }

debs=("$ordner"/*.deb)
ziel=$(mktemp -d "${TMPDIR:-/tmp}/tarvel-haertung.XXXXXX")
trap 'rm -rf "$ziel"' EXIT
dpkg-deb -x "${debs[0]}" "$ziel"
programm=$ziel/usr/games/tarvel

build_id() { readelf -n "$1" | awk '/Build ID/ {print $3}'; }
[ "$(build_id "$programm")" = "$(build_id "$gebaut")" ] \
  || fail "the packaged program is not $gebaut (build ids $(build_id "$programm") and $(build_id "$gebaut"))"

# The checks hardening-check knows of (older ones have no branch protection).
hilfe=$("$hardening_check" --help 2>&1 || true)
kennt() { grep -q -- "--no$1" <<<"$hilfe"; }
ausnahmen=(--nofortify)
maschine=$(readelf -h "$programm" | awk -F: '/Machine:/ {gsub(/^ +/, "", $2); print $2}')
case $maschine in
  *X86-64*)
    kennt branchprotection && ausnahmen+=(--nobranchprotection)
    if ! readelf -n "$("$compiler" -print-file-name=Scrt1.o)" | grep -q 'x86 feature: IBT, SHSTK'; then
      ausnahmen+=(--nocfprotection)
      objdump -d --no-show-raw-insn --disassemble=main "$gebaut" | grep -A1 '<main>:' | grep -q endbr64 \
        || fail "main does not begin with endbr64: the program was compiled without -fcf-protection"
      echo "control-flow protection: compiled in (main begins with endbr64); the system's start files carry no CET mark, so the program cannot"
    fi
    ;;
  *AArch64*)
    kennt cfprotection && ausnahmen+=(--nocfprotection)
    ;;
  *)
    kennt cfprotection && ausnahmen+=(--nocfprotection)
    kennt branchprotection && ausnahmen+=(--nobranchprotection)
    ;;
esac
echo "processor: $maschine; hardening-check ${ausnahmen[*]}"
"$hardening_check" "${ausnahmen[@]}" "$programm" || fail "hardening-check finds the packaged program unprotected"

grep -qa 'string_fortified\.h' "$gebaut" \
  || fail "the program was built without FORTIFY: its debug information names no bits/string_fortified.h"
echo "FORTIFY: glibc's fortified string functions are compiled in"
