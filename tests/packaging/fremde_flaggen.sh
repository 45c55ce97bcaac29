#!/usr/bin/env bash
# A distribution's own hardening flags win over the project's:
#
#   fremde_flaggen.sh SOURCE FOLDER CMAKE [CMAKE_OPTION...]
#
# configures a copy of SOURCE (without .git and its build folders) as Debian's build helpers do:
# CXXFLAGS from dpkg-buildflags with CPPFLAGS folded in (CMake reads no CPPFLAGS of its own), and
# CPPFLAGS carrying -D_FORTIFY_SOURCE=3 as newer toolchains set it; LDFLAGS from dpkg-buildflags.
# The rules are then built, and the build must give no warning (a second definition of
# _FORTIFY_SOURCE is one in every file), and no command may define _FORTIFY_SOURCE but the
# distribution's.
set -euo pipefail
quelle=$1 ordner=$2 cmake=$3
shift 3

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$ordner"
mkdir -p "$ordner/quelle"
tar -C "$quelle" --exclude=./.git --exclude=./build -cf - . | tar -C "$ordner/quelle" -xf -

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export CPPFLAGS="$(dpkg-buildflags --get CPPFLAGS | sed 's/-D_FORTIFY_SOURCE=[0-9]*//g') -D_FORTIFY_SOURCE=3"
export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $CPPFLAGS"
export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
echo "CXXFLAGS=$CXXFLAGS"
echo "LDFLAGS=$LDFLAGS"

# The commands are read from compile_commands.json, which every generator that runs a compiler
# per file writes (Ninja, Makefiles), rather than from the build's log, whose form is the tool's.
"$cmake" -S "$ordner/quelle" -B "$ordner/bau" -DBUILD_TESTING=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "$@" \
  >"$ordner/konfiguration.log" 2>&1 \
  || { cat "$ordner/konfiguration.log" >&2; fail "configuring with the distribution's flags failed"; }
grep -i "warn" "$ordner/konfiguration.log" && fail "configuring warned"
"$cmake" --build "$ordner/bau" --target tarvel_engine --verbose >"$ordner/bau.log" 2>&1 \
  || { tail -40 "$ordner/bau.log" >&2; fail "building with the distribution's flags failed"; }
if grep -n "warning" "$ordner/bau.log" >&2; then
  fail "the build with the distribution's flags warned"
fi
befehle=$(grep -- '"command":' "$ordner/bau/compile_commands.json" || true)
regeln=$(grep -- 'tarvel_engine.dir/' <<<"$befehle" || true)
[ -n "$regeln" ] || fail "no compile command of the rules in $ordner/bau/compile_commands.json"
definitionen=$(grep -o -- '-D_FORTIFY_SOURCE=[0-9]*' <<<"$befehle" | sort -u)
[ "$definitionen" = "-D_FORTIFY_SOURCE=3" ] || fail "_FORTIFY_SOURCE defined as: $definitionen"
for flagge in -fstack-protector-strong -fstack-clash-protection -fcf-protection; do
  case " $CXXFLAGS " in *" $flagge "*) ;; *) continue ;; esac
  while read -r befehl; do
    n=$(grep -o -- "$flagge" <<<"$befehl" | wc -l)
    [ "$n" -eq 1 ] || fail "$flagge given $n times to one compile: $befehl"
  done <<<"$regeln"
done
echo "the rules build without a warning under the distribution's flags, with its _FORTIFY_SOURCE=3 alone"
