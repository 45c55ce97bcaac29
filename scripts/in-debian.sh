#!/usr/bin/env bash
# Runs a command in a fresh clone of this repository inside a fresh minimal Debian system:
#
#   scripts/in-debian.sh [--keep DIR] [--bring FILE]... RELEASE -- COMMAND...
#
#   RELEASE   12 or bookworm, 13 or trixie (any suite name apt knows is passed on as it is)
#   COMMAND   run by bash in /root/tarvel, the clone of this repository's HEAD
#   --bring   copies FILE into /root/mitgebracht/ of the system (a .deb built here, say)
#   --keep    makes the system in DIR and leaves it there; a later run with the same DIR reuses it
#             (a fresh clone every time, the installed packages kept). Without it the system is
#             made in a temporary folder and removed afterwards. DIR must be new or empty, or a
#             system that this script made there (it leaves the file .tarvel-in-debian in it):
#             anything else, / above all, is refused before anything runs, as the script mounts
#             into DIR, ends what runs there and may remove it.
#
# The system is made by mmdebstrap from the archive of this machine's apt configuration (no host
# is named here), as minimal as Debian's own minbase plus make, git and certificates: exactly
# what a newcomer's fresh machine has before typing the README's commands. It gets /sys and /dev
# of the machine, a /run and /tmp of its own, and it is bound onto itself so that
# `unshare --mount` works inside it. The command runs in a PID namespace of its own, with a /proc
# that shows only it: ending the namespace's first process ends everything inside and cannot
# reach a process outside. Ended by TERM or Ctrl-C, the script ends the namespace and exits 143
# after TERM, 130 after INT. Every mount is undone on the way out, whatever happens.
# Needs root (mmdebstrap, mount, chroot). The command's exit status is this script's; any other
# than 0 is said on stderr.
set -euo pipefail

keep=''
bring=()
while [ $# -gt 0 ]; do
  case $1 in
    --keep) keep=$2; shift 2 ;;
    --bring) bring+=("$(realpath "$2")"); shift 2 ;;
    *) break ;;
  esac
done
release=${1:-}
shift || true
[ "${1:-}" = -- ] && shift
if [ -z "$release" ] || [ $# -eq 0 ]; then
  echo "usage: $0 [--keep DIR] [--bring FILE]... RELEASE -- COMMAND..." >&2
  exit 2
fi
case $release in
  12) suite=bookworm ;;
  13) suite=trixie ;;
  *) suite=$release ;;
esac
# The mark of a system made here.
marke=.tarvel-in-debian
if [ -n "$keep" ]; then
  root=$(realpath -m "$keep")
  if [ "$root" = / ] || { [ -e "$root" ] && [ ! -d "$root" ]; } ||
     { [ -d "$root" ] && [ ! -e "$root/$marke" ] && [ -n "$(ls -A "$root")" ]; }; then
    echo "in-debian: --keep $keep is refused: it is not a new or empty folder, nor a system" \
         "that in-debian made there (with $marke)" >&2
    exit 2
  fi
fi
[ "$(id -u)" -eq 0 ] || { echo "in-debian: needs root (mmdebstrap, mount, chroot)" >&2; exit 2; }
command -v mmdebstrap >/dev/null || {
  echo "in-debian: installing mmdebstrap"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap >/dev/null ||
    { DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap; }
}

repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
source "$repo/scripts/process.sh"

if [ -n "$keep" ]; then
  mkdir -p "$root"
else
  root=$(mktemp -d "${TMPDIR:-/var/tmp}/tarvel-debian-$suite.XXXXXX")
fi

# Whether a process still runs inside the system (its root is it): only looked at, never
# signalled by this.
inside() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && return 0
  done
  return 1
}

# Whether anything is mounted at or below the system's folder.
mounted() { awk -v r="$root" '$2 == r || index($2, r "/") == 1 { f = 1 } END { exit !f }' /proc/self/mounts; }

namensraum=''
undo() {
  # The namespace's unshare ignores TERM while its child runs; killing it kills the namespace's
  # first process (--kill-child), and the kernel then ends every process in the namespace.
  if [ -n "$namensraum" ] && running "$cpid"; then kill -9 "$cpid"; fi
  # mmdebstrap or git: asked first; then whatever of the run still works (apt and dpkg under a
  # mmdebstrap that was stopped in its setup would otherwise go on mounting into the folder).
  end_process "$cpid"
  end_run
  for _ in $(seq 100); do inside || break; sleep 0.1; done
  if inside; then echo "in-debian: processes still run inside $root" >&2; fi
  # Recursively, innermost first; lazily if something still holds a mount.
  if mounted; then umount -R "$root" 2>/dev/null || umount -R -l "$root" 2>/dev/null || true; fi
  if [ -z "$keep" ]; then
    if mounted; then
      echo "in-debian: $root is still mounted, left in place" >&2
    else
      rm -rf "$root"
    fi
  fi
}
on_exit in-debian undo

if [ ! -e "$root/$marke" ]; then
  echo "in-debian: making a minimal Debian $suite in $root"
  start=$(date +%s)
  # No mirror argument: mmdebstrap takes the archive from this machine's apt configuration.
  # In the background, so that a signal is handled at once (see run_command).
  run_command mmdebstrap --quiet --variant=minbase --include=make,git,ca-certificates "$suite" "$root"
  touch "$root/$marke"
  echo "in-debian: made in $(( $(date +%s) - start )) s"
fi
# apt inside needs to resolve the archive's host as this machine does.
cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

mount --rbind "$root" "$root"
mount --make-rslave "$root"
for fs in sys dev; do
  mount --rbind "/$fs" "$root/$fs"
  mount --make-rslave "$root/$fs"
done
mount -t tmpfs -o mode=755 tmpfs "$root/run"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"

rm -rf "$root/root/tarvel" "$root/root/mitgebracht"
# The commit checked out here (also in a linked worktree, whose branch the clone would not pick).
git clone --quiet --no-local --no-checkout "$repo" "$root/root/tarvel"
git -C "$root/root/tarvel" checkout --quiet --detach "$(git -C "$repo" rev-parse HEAD)"
if [ ${#bring[@]} -gt 0 ]; then
  mkdir -p "$root/root/mitgebracht"
  cp "${bring[@]}" "$root/root/mitgebracht/"
fi

# A clean environment, as a root login on that system would have; no stdin (CI has none either).
# bash stays the namespace's first process and collects what is orphaned inside (the first
# process inherits every orphan; one that never collects them would leave zombies that look
# alive to whoever waits for them to end): hence no exec for the command.
status=0
namensraum=1
run_command unshare --pid --kill-child=SIGKILL --mount-proc="$root/proc" \
  chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  /bin/bash -c 'cd /root/tarvel || exit; "$@"; exit $?' in-debian "$@" </dev/null || status=$?
[ "$status" -eq 0 ] || echo "in-debian: the command ended with status $status in Debian $suite" >&2
exit "$status"
