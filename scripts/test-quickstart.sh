#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the README's quick start on a machine that has nothing installed: copies the committed
# tree into a fresh Debian 12 root, runs ./scripts/test.sh there as a user with sudo (CI covers
# root), then ./scripts/play.sh under Xvfb, ends the game with SIGTERM and checks that it kept its table
# beside the built executable. A CI run on a machine that already has the packages cannot see a
# package that install-deps.sh forgot; this can.
#
# Needs root (debootstrap, chroot, mounts), the network to the Debian mirror and some minutes;
# not part of CI. Works in $TRICKMERE_DEB_BUILD_DIR (default build-deb/), beside the package test,
# sharing its debootstrapped base and apt cache.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="${TRICKMERE_DEB_BUILD_DIR:-$root/build-deb}"
if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=TRICKMERE_DEB_BUILD_DIR,TRICKMERE_DEBIAN_MIRROR "$0" "$@"
fi

mkdir -p "$work"
work="$(cd "$work" && pwd)"
# shellcheck source=scripts/debian-root.sh
source "$root/scripts/debian-root.sh"
chroot_dir="$work/quickstart-root"
trap 'unmount_below "$chroot_dir"' EXIT

"$root/scripts/install-deps.sh" --packaging
fresh_debian_root quickstart-root

# A desktop user as Debian's installer makes one: allowed to use sudo, which install-deps.sh
# goes through when it is not root.
in_root apt-get update -qq
in_root apt-get install -y -qq --no-install-recommends sudo >"$work/quickstart-tools.log" 2>&1 ||
  die "apt could not install sudo"
in_root useradd --create-home --shell /bin/bash "$player"
echo "$player ALL=(root) NOPASSWD: ALL" >"$chroot_dir/etc/sudoers.d/$player"
chmod 440 "$chroot_dir/etc/sudoers.d/$player"

step "the committed tree ($(git -C "$root" rev-parse --short HEAD)) in ~$player/trickmere"
checkout="$chroot_dir/home/$player/trickmere"
mkdir -p "$checkout"
git -C "$root" archive --format=tar HEAD | tar -x -C "$checkout"
in_root chown -R "$player:$player" "/home/$player/trickmere"

step "./scripts/test.sh as $player in a root with nothing installed"
as_player bash -c 'cd ~/trickmere && ./scripts/test.sh' </dev/null >"$work/quickstart-test.log" 2>&1 || {
  tail -n 60 "$work/quickstart-test.log" >&2
  die "./scripts/test.sh failed in the fresh root; see $work/quickstart-test.log"
}
grep -E 'tests passed|tests failed' "$work/quickstart-test.log"

step "./scripts/play.sh starts the game"
cat >"$chroot_dir/usr/local/bin/trickmere-play-smoke" <<'SMOKE'
#!/bin/bash
# Inside the new root: ./scripts/play.sh on a private X server, its window awaited, then SIGTERM.
set -euo pipefail
cd ~/trickmere
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash -c '
  set -euo pipefail
  ./scripts/play.sh >"$HOME/play.log" 2>&1 &
  game=$!
  if ! timeout 120 xdotool search --sync --onlyvisible --name Trickmere >/dev/null; then
    echo "no visible Trickmere window within 120 s" >&2
    kill -KILL "$game" 2>/dev/null || true
    exit 1
  fi
  sleep 1
  kill -TERM "$game"
  status=0
  timeout 20 tail --pid="$game" -f /dev/null || { kill -KILL "$game"; echo "no exit after SIGTERM" >&2; }
  wait "$game" || status=$?
  echo "$status" >"$HOME/play-status"
'
SMOKE
chmod 755 "$chroot_dir/usr/local/bin/trickmere-play-smoke"
# xdotool is the test's own tool, not something the quick start needs.
in_root apt-get install -y -qq --no-install-recommends xdotool >>"$work/quickstart-tools.log" 2>&1 ||
  die "apt could not install xdotool"
as_player /usr/local/bin/trickmere-play-smoke </dev/null || {
  cat "$chroot_dir/home/$player/play.log" >&2 || true
  die "./scripts/play.sh did not show the game's window"
}
status="$(cat "$chroot_dir/home/$player/play-status" 2>/dev/null || echo unknown)"
[ "$status" = 0 ] || die "the game ended with status $status after SIGTERM (want 0: saved and closed)"
[ -s "$checkout/build/bin/Bidding.hst" ] || die "no table beside the built game (build/bin/Bidding.hst)"
echo "build/bin/Bidding.hst: $(stat -c %s "$checkout/build/bin/Bidding.hst") bytes"

echo "quick start on a fresh Debian 12: all checks passed"
