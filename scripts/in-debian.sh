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
#             made in a temporary folder and removed afterwards.
#
# The system is made by mmdebstrap from the archive of this machine's apt configuration (no host
# is named here), as minimal as Debian's own minbase plus make, git and certificates: exactly
# what a newcomer's fresh machine has before typing the README's commands. It gets /proc, /sys
# and /dev of the machine, and a /run and /tmp of its own, and it is bound onto itself so that
# `unshare --mount` works inside it. Every mount is undone on the way out, whatever happens.
# Needs root (mmdebstrap, mount, chroot). The command's exit status is this script's.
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
[ "$(id -u)" -eq 0 ] || { echo "in-debian: needs root (mmdebstrap, mount, chroot)" >&2; exit 2; }
command -v mmdebstrap >/dev/null || {
  echo "in-debian: installing mmdebstrap"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap >/dev/null ||
    { DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap; }
}

repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)

if [ -n "$keep" ]; then
  mkdir -p "$keep"
  root=$(realpath "$keep")
else
  root=$(mktemp -d "${TMPDIR:-/var/tmp}/tarvel-debian-$suite.XXXXXX")
fi

# The processes that run inside the system (their root is it), whoever started them.
inside() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && echo "${p#/proc/}"
  done
  return 0
}

mounted=''
undo() {
  local status=$?
  # Interrupted, or the command left something running: end it, or nothing can be unmounted.
  if [ -n "$(inside)" ]; then
    inside | xargs -r kill 2>/dev/null || true
    for _ in $(seq 50); do [ -z "$(inside)" ] && break; sleep 0.1; done
    inside | xargs -r kill -9 2>/dev/null || true
    sleep 0.5
  fi
  if [ -n "$mounted" ]; then
    # Recursively, innermost first; lazily if a process of the command still holds something.
    umount -R "$root" 2>/dev/null || umount -R -l "$root" 2>/dev/null || true
  fi
  if [ -z "$keep" ]; then
    if mountpoint -q "$root" 2>/dev/null || grep -q " $root[ /]" /proc/self/mounts; then
      echo "in-debian: $root is still mounted, left in place" >&2
    else
      rm -rf "$root"
    fi
  fi
  return $status
}
trap undo EXIT
trap 'exit 130' INT TERM

if [ ! -x "$root/usr/bin/apt-get" ]; then
  echo "in-debian: making a minimal Debian $suite in $root"
  start=$(date +%s)
  # No mirror argument: mmdebstrap takes the archive from this machine's apt configuration.
  mmdebstrap --quiet --variant=minbase --include=make,git,ca-certificates "$suite" "$root"
  echo "in-debian: made in $(( $(date +%s) - start )) s"
fi
# apt inside needs to resolve the archive's host as this machine does.
cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

mount --rbind "$root" "$root"
mounted=1
mount --make-rslave "$root"
for fs in proc sys dev; do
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
# In the background, so that a signal to this script is handled at once (bash runs a trap only
# after the command in the foreground has finished).
chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  /bin/bash -c 'cd /root/tarvel && exec "$@"' in-debian "$@" </dev/null &
wait $!
