#!/usr/bin/env bash
# A packager's build: the game from a copy of the source, without the tests and their tools.
#
#   allein_bauen.sh SOURCE BUILD FOLDER CMAKE [CMAKE_OPTION...]
#
# copies SOURCE (without .git and its build folders) to FOLDER/quelle and configures it with
# -DBUILD_TESTING=OFF and the given options in the build folder that lies where BUILD lies from
# SOURCE (moc's includes go from the build folder back to the source, and so do the debug
# information's paths), then builds everything a package holds. Fails if a test or measurement
# tool was looked for, if anything of tests/, bench/ or tools/ was configured, or if the
# program was not built. The build stays in FOLDER/bau for the test that compares packages.
set -euo pipefail
quelle=$1 bau=$2 ordner=$3 cmake=$4
shift 4

fail() { echo "FAIL: $*" >&2; exit 1; }

# The build folder's place relative to the source: inside it (build/default from the presets),
# or beside it.
case "$bau/" in
  "$quelle"/*) relativ=${bau#"$quelle"/} ;;
  *) relativ=../bau ;;
esac

rm -rf "$ordner"
mkdir -p "$ordner/quelle"
ausnahmen=(--exclude=./.git --exclude=./build)
[ "$relativ" = ../bau ] || ausnahmen+=("--exclude=./$relativ")
tar -C "$quelle" "${ausnahmen[@]}" -cf - . | tar -C "$ordner/quelle" -xf -
kopie_bau=$ordner/quelle/$relativ
[ "$relativ" = ../bau ] || ln -s "quelle/$relativ" "$ordner/bau"

"$cmake" -S "$ordner/quelle" -B "$kopie_bau" -DBUILD_TESTING=OFF "$@" >"$ordner/konfiguration.log" 2>&1 \
  || { cat "$ordner/konfiguration.log" >&2; fail "configuring without the tests failed"; }

# What tests/, bench/ and tools/ look for, as their find_* calls leave it in the cache: GoogleTest,
# Google Benchmark, Qt Test, the XCB headers, the validators, lintian and hardening-check.
# (pkg-config is not among them: Qt's own configuration looks for it.)
gesucht=$(grep -E '^(GTest|GTEST|benchmark|Qt6Test|XCB|pkgcfg_lib_XCB|DESKTOP_FILE_VALIDATE|APPSTREAMCLI|LINTIAN|HARDENING_CHECK)[A-Za-z_]*:' \
  "$kopie_bau/CMakeCache.txt" || true)
[ -z "$gesucht" ] || fail "configuring the game alone looked for test or measurement tools:
$gesucht"
for teil in tests bench tools; do
  [ ! -e "$kopie_bau/$teil" ] || fail "$teil/ was configured although only the game was asked for"
done

"$cmake" --build "$kopie_bau" >"$ordner/bau.log" 2>&1 || { tail -40 "$ordner/bau.log" >&2; fail "building the game alone failed"; }
[ -x "$kopie_bau/app/tarvel" ] || fail "no program app/tarvel in $kopie_bau"
echo "the game configures and builds without the tests and their tools (in $kopie_bau)"
