#!/usr/bin/env bash
# A software centre finds the installed game by every search word of its menu entry, the German
# ones in a German session:
#
#   suchworte.sh PACKAGE_FOLDER ID
#
# unpacks the .deb, reads the menu entry's Keywords= and Keywords[de]=, and asks appstreamcli,
# the search of the software centres built on AppStream, for each word with the package's
# software-centre entry in /usr/share/metainfo (where AppStream reads installed entries, and
# nowhere else). So that nothing is installed on this machine, that folder is the unpacked
# package's, bind-mounted in a mount namespace of this test alone.
#
# The German words are asked in two German sessions: LANG=de_DE.UTF-8 with the locale built
# into a temporary folder (localedef, from Debian's locales data), as a German desktop runs, and
# LANGUAGE=de beside C.UTF-8, which needs no locale. English words are asked under C.UTF-8.
# Exit status 77 (skipped) where no mount namespace can be made.
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "$1" != --im-namensraum ]; then
  ordner=$1 id=$2
  debs=("$ordner"/*.deb)
  ziel=$(mktemp -d "${TMPDIR:-/tmp}/tarvel-suche.XXXXXX")
  trap 'rm -rf "$ziel"' EXIT
  dpkg-deb -x "${debs[0]}" "$ziel/paket"
  # A private mount namespace: as root directly, otherwise inside a user namespace of our own.
  namensraum=(unshare --mount)
  [ "$(id -u)" -eq 0 ] || namensraum=(unshare --user --map-root-user --mount)
  if ! "${namensraum[@]}" true 2>/dev/null; then
    echo "SKIP: no mount namespace can be made here (${namensraum[*]})"
    exit 77
  fi
  "${namensraum[@]}" bash "$0" --im-namensraum "$ziel" "$id"
  exit
fi

# In the namespace.
ziel=$2 id=$3
mount --bind "$ziel/paket/usr/share/metainfo" /usr/share/metainfo
eintrag=$ziel/paket/usr/share/applications/$id.desktop

# The words of one Keywords line, one a line.
worte() { grep "^$1=" "$eintrag" | cut -d= -f2- | tr ';' '\n' | grep .; }

# Searches one word in the given environment; the game must be among the results.
findet() {
  local wort=$1; shift
  local ausgabe
  ausgabe=$(env "$@" appstreamcli search --cachepath "$ziel/cache" "$wort" 2>&1) || true
  grep -q "$id" <<<"$ausgabe" || { echo "not found: \"$wort\" with $*" >&2; return 1; }
}

deutsch=(LC_ALL= LANGUAGE= LANG=de_DE.UTF-8 LOCPATH="$ziel/locale")
mkdir -p "$ziel/locale"
localedef -i de_DE -f UTF-8 "$ziel/locale/de_DE.UTF-8" >/dev/null 2>&1 \
  || { echo "note: no de_DE locale data (Debian's locales package); German words asked with LANGUAGE=de only"; deutsch=(); }

fehlt=0
[ "$(worte Keywords | wc -l)" -gt 0 ] && [ "$(worte 'Keywords\[de\]' | wc -l)" -gt 0 ] \
  || fail "the menu entry has no Keywords or no Keywords[de]"
while read -r wort; do
  findet "$wort" LC_ALL= LANGUAGE= LANG=C.UTF-8 || fehlt=1
done < <(worte Keywords)
while read -r wort; do
  findet "$wort" LC_ALL= LANGUAGE=de LANG=C.UTF-8 || fehlt=1
  [ ${#deutsch[@]} -eq 0 ] || findet "$wort" "${deutsch[@]}" || fehlt=1
done < <(worte 'Keywords\[de\]')
[ "$fehlt" -eq 0 ] || fail "a software-centre search misses the game by a word of its menu entry"
echo "appstreamcli finds the game by every word of its menu entry: $(worte Keywords | paste -sd,) and, in German, $(worte 'Keywords\[de\]' | paste -sd,)"
