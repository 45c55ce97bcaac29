#!/usr/bin/env bash
# scripts/in-debian.sh --keep mounts into its folder, ends what runs there and may remove it: a
# folder that it did not make, / above all, is refused before anything runs.
#
#   fremder_ordner.sh IN_DEBIAN_SH
#
# Each case must exit 2 with a line of in-debian's, and leave the folder and the mounts as they
# were. The refusal comes before the test for root, so the script runs here as an ordinary user
# (nobody, when the test runs as root): a script that lost its refusal then stops at its test for
# root, and this test fails, instead of mounting onto / and ending every process of the machine.
set -euo pipefail
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvel-fremd.XXXXXX")
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
# A copy that the user nobody can read (the clone may lie in root's home, as in
# scripts/in-debian.sh); the refusal needs nothing else of the repository.
in_debian=$work/in-debian.sh
cp "$1" "$in_debian"
chmod 644 "$in_debian"
als=()
if [ "$(id -u)" -eq 0 ]; then als=(setpriv --reuid=nobody --regid=nogroup --clear-groups); fi

mkdir -p "$work/voll/etc" "$work/fast"
echo behalten >"$work/voll/etc/hostname"
echo behalten >"$work/datei"
# A kept system's mark in a folder's subfolder is not a mark on the folder.
touch "$work/fast/inhalt"; mkdir "$work/fast/unter"; touch "$work/fast/unter/.tarvel-in-debian"

fehler=0
for ordner in / /. "$work/voll" "$work/voll/.." "$work/datei" "$work/fast"; do
  # The test's own folders are listed whole; / is not (others change it meanwhile), its mounts tell.
  liste() { case $1 in "$work"*) ls -laR "$1" 2>/dev/null | md5sum ;; esac; }
  vorher=$(liste "$ordner") mounts=$(md5sum </proc/self/mounts)
  status=0
  ausgabe=$(cd / && TMPDIR=$work "${als[@]}" bash "$in_debian" --keep "$ordner" 13 -- true 2>&1) || status=$?
  if [ "$status" -ne 2 ] || ! grep -q "^in-debian: --keep .* is refused" <<<"$ausgabe"; then
    echo "FAIL: --keep $ordner: status $status, said: $ausgabe" >&2
    fehler=1
  fi
  if [ "$(liste "$ordner")" != "$vorher" ] || [ "$(md5sum </proc/self/mounts)" != "$mounts" ]; then
    echo "FAIL: --keep $ordner: the folder or the mounts changed" >&2
    fehler=1
  fi
done
# Nothing made for a system either (a temporary one would be in TMPDIR).
if ls -d "$work"/tarvel-debian-* >/dev/null 2>&1; then echo "FAIL: a system folder was made" >&2; fehler=1; fi
[ "$fehler" -eq 0 ] || exit 1
echo "1 passed, 0 failed"
