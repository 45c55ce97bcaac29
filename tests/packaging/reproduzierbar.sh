#!/usr/bin/env bash
# Two builds of one source in two folders give the same .deb, byte for byte:
#
#   reproduzierbar.sh CPACK BUILD OTHER_BUILD PACKAGE_FOLDER SOURCE
#
# makes the package from the build tree BUILD and from OTHER_BUILD (the packager's copy that
# allein_bauen.sh built elsewhere, with other options) with one SOURCE_DATE_EPOCH, and compares
# them with cmp; on a difference it shows where they differ. Then checks the package that was
# made without a given time (in PACKAGE_FOLDER): every time in it is the date of the last commit
# of SOURCE.
set -euo pipefail
cpack=$1 bau=$2 anderer_bau=$3 paket_ordner=$4 quelle=$5
export TZ=UTC

fail() { echo "FAIL: $*" >&2; exit 1; }

ziel=$(mktemp -d "${TMPDIR:-/tmp}/tarvel-zweimal.XXXXXX")
trap 'rm -rf "$ziel"' EXIT

# Any fixed time will do.
export SOURCE_DATE_EPOCH=1765627200
for b in "$bau" "$anderer_bau"; do
  n=$((${n:-0} + 1))
  (cd "$b" && "$cpack" -G DEB --config CPackConfig.cmake -B "$ziel/$n" >"$ziel/cpack$n.log" 2>&1) \
    || { cat "$ziel/cpack$n.log" >&2; fail "cpack failed in $b"; }
done
a=("$ziel"/1/*.deb) b=("$ziel"/2/*.deb)

# Where two packages differ, as far as the tools at hand tell it.
unterschiede() {
  echo "--- ar members (mode, owner, size, time):"
  diff <(ar tv "$1") <(ar tv "$2") || true
  echo "--- control:"
  diff <(dpkg-deb -I "$1") <(dpkg-deb -I "$2") || true
  echo "--- files (dpkg-deb -c):"
  diff <(dpkg-deb -c "$1") <(dpkg-deb -c "$2") || true
  mkdir -p "$ziel/x1" "$ziel/x2"
  dpkg-deb -x "$1" "$ziel/x1" && dpkg-deb -x "$2" "$ziel/x2"
  echo "--- contents (md5sum):"
  diff <(cd "$ziel/x1" && find . -type f -exec md5sum {} + | sort -k2) \
       <(cd "$ziel/x2" && find . -type f -exec md5sum {} + | sort -k2) || true
  if ! cmp -s "$ziel/x1/usr/games/tarvel" "$ziel/x2/usr/games/tarvel"; then
    echo "--- the program: build ids, then the file names its debug information kept:"
    readelf -n "$bau/app/tarvel" "$anderer_bau/app/tarvel" | grep -E '^File|Build ID'
    diff <(readelf -p .debug_line_str "$bau/app/tarvel" | sed 's/^ *\[ *[0-9a-f]*\] *//' | sort) \
         <(readelf -p .debug_line_str "$anderer_bau/app/tarvel" | sed 's/^ *\[ *[0-9a-f]*\] *//' | sort) || true
  fi
  command -v diffoscope >/dev/null && diffoscope "$1" "$2" || true
}

if ! cmp "${a[0]}" "${b[0]}"; then
  unterschiede "${a[0]}" "${b[0]}" >&2
  fail "the packages of $bau and $anderer_bau differ"
fi
echo "the packages of two builds in two folders are the same: $(sha256sum <"${a[0]}" | cut -c1-16)..."

# The package made as make package makes it: its times are the last commit's (ar shows them to
# the minute, tar to the second).
if git -C "$quelle" log -1 --format=%ct -- . >"$ziel/zeit" 2>/dev/null && [ -s "$ziel/zeit" ]; then
  zeit=$(cat "$ziel/zeit")
  paket=("$paket_ordner"/*.deb)
  ar_zeiten=$(ar tv "${paket[0]}" | while read -r _ _ _ mon tag uhr jahr _; do
                date -d "$mon $tag $jahr $uhr" '+%F %H:%M'; done | sort -u)
  tar_zeiten=$( { dpkg-deb --fsys-tarfile "${paket[0]}" | tar -tv --full-time
                  dpkg-deb --ctrl-tarfile "${paket[0]}" | tar -tv --full-time; } | awk '{print $4, $5}' | sort -u)
  [ "$ar_zeiten" = "$(date -d "@$zeit" '+%F %H:%M')" ] && [ "$tar_zeiten" = "$(date -d "@$zeit" '+%F %T')" ] \
    || fail "the package's times are not the last commit's ($(date -d "@$zeit" '+%F %T')): ar: $ar_zeiten; tar: $tar_zeiten"
  echo "every time in the package is the last commit's: $(date -d "@$zeit" '+%F %T')"
fi
