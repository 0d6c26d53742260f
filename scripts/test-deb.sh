#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the Debian package the way a new user meets it: builds the .deb, installs it with apt
# into a fresh Debian 12 root, starts the installed game under Xvfb as an ordinary user, ends it
# with SIGTERM (which the game treats like closing its window) and checks that the learned table
# was written to that user's data folder. Then trains a little with the installed simulator and
# removes the package again.
#
# Needs root (debootstrap, chroot, mounts), the network to the Debian mirror and a few minutes;
# not part of CI. Everything lives in $TRICKMERE_DEB_BUILD_DIR (default build-deb/): the
# debootstrapped base is kept as a tarball there and unpacked afresh for every run.
# $TRICKMERE_DEBIAN_MIRROR overrides the mirror read from /etc/apt/sources.list*.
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
chroot_dir="$work/package-root"
trap 'unmount_below "$chroot_dir"' EXIT

step "building the package"
"$root/scripts/install-deps.sh" --packaging
deb="$(TRICKMERE_DEB_BUILD_DIR="$work" "$root/scripts/build-deb.sh" | tail -n1)"
[ -f "$deb" ] || die "build-deb.sh made no package"
echo "$deb"
dpkg-deb --field "$deb" Package Version Section Depends

fresh_debian_root package-root

step "apt installs the package"
cp "$deb" "$chroot_dir/tmp/"
in_root apt-get update -qq
in_root apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" >"$work/apt-install.log" 2>&1 || {
  cat "$work/apt-install.log" >&2
  die "apt could not install the package"
}
for program in trickmere trickmere-sim; do
  [ -x "$chroot_dir/usr/bin/$program" ] || die "/usr/bin/$program is not installed"
done
# Before anything else is installed: the package's own dependencies must carry the program and
# the X11 platform plugin it loads at run time.
mapfile -t plugins < <(in_root sh -c 'ls /usr/lib/*/qt6/plugins/platforms/libqxcb.so')
[ ${#plugins[@]} -ge 1 ] || die "no X11 platform plugin for Qt in the new root"
for binary in /usr/bin/trickmere /usr/bin/trickmere-sim "${plugins[@]}"; do
  if in_root ldd "$binary" | grep 'not found'; then
    die "$binary has unresolved libraries in the new root"
  fi
done
for font in DejaVuSans.ttf DejaVuSansCondensed-Bold.ttf; do
  [ -f "$chroot_dir/usr/share/fonts/truetype/dejavu/$font" ] || die "the package brought no $font"
done

step "a desktop user and an X server for the test"
in_root apt-get install -y -qq --no-install-recommends xvfb xauth xdotool x11-apps >"$work/apt-tools.log" 2>&1 || {
  cat "$work/apt-tools.log" >&2
  die "apt could not install the test tools"
}
in_root useradd --create-home --shell /bin/bash "$player"

cat >"$chroot_dir/usr/local/bin/trickmere-smoke" <<'SMOKE'
#!/bin/bash
# Runs as the desktop user inside the new root: starts the installed game from its desktop
# entry on a private X server, waits for its window, takes a picture, ends it with SIGTERM and reports its exit.
set -euo pipefail
out="$HOME/smoke"
mkdir -p "$out"
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
export out
# Started as a menu would start it: the desktop entry's command, without its field codes.
exec_line="$(sed -n 's/^Exec=//p' /usr/share/applications/org.trickmere.Trickmere.desktop | head -n1)"
read -r -a command <<<"$exec_line"
launch=()
for word in "${command[@]}"; do
  case "$word" in
    %*) ;;
    *) launch+=("$word") ;;
  esac
done
[ ${#launch[@]} -ge 1 ] || { echo "the desktop entry has no command" >&2; exit 1; }
echo "starting: ${launch[*]}"
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash -c '
  set -euo pipefail
  "$@" >"$out/game.log" 2>&1 &
  game=$!
  if ! timeout 30 xdotool search --sync --onlyvisible --name Trickmere >/dev/null; then
    echo "no visible Trickmere window within 30 s" >&2
    kill -KILL "$game" 2>/dev/null || true
    exit 1
  fi
  sleep 2
  xwd -root -silent >"$out/screen.xwd" || true
  kill -TERM "$game"
  for _ in $(seq 1 100); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$game" 2>/dev/null; then
    echo "the game did not end within 20 s of SIGTERM" >&2
    kill -KILL "$game"
  fi
  status=0
  wait "$game" || status=$?
  echo "$status" >"$out/exit-status"
' smoke "${launch[@]}"
SMOKE
chmod 755 "$chroot_dir/usr/local/bin/trickmere-smoke"

step "the installed game starts under Xvfb as $player and ends on SIGTERM"
home="$chroot_dir/home/$player"
table="$home/.local/share/Trickmere/Bidding.hst"
smoke_ok=1
as_player /usr/local/bin/trickmere-smoke || smoke_ok=0
if [ -f "$home/smoke/screen.xwd" ] && [ -x /usr/bin/convert ]; then
  /usr/bin/convert "xwd:$home/smoke/screen.xwd" "$work/installed-game.png" && echo "picture: $work/installed-game.png"
fi
if [ -s "$home/smoke/game.log" ]; then
  echo "-- the game's output:"
  cat "$home/smoke/game.log"
fi
[ "$smoke_ok" -eq 1 ] || die "the installed game did not start and show its window"
status="$(cat "$home/smoke/exit-status" 2>/dev/null || echo unknown)"
[ "$status" = 0 ] || die "the game ended with status $status after SIGTERM (want 0: saved and closed)"

step "the table is in the user's data folder"
[ -f "$table" ] || die "no table at ~$player/.local/share/Trickmere/Bidding.hst after a clean close"
size="$(stat -c %s "$table")"
[ "$size" -ge 624 ] || die "the table holds $size bytes, fewer than the 624 of a whole table"
# Asked inside the root: the user's number means someone else in the machine's own passwd.
owner="$(in_root stat -c %U "/home/$player/.local/share/Trickmere/Bidding.hst")"
[ "$owner" = "$player" ] || die "the table belongs to $owner, not $player"
[ ! -e "$chroot_dir/usr/bin/Bidding.hst" ] || die "a table was written beside the installed program"
echo "~$player/.local/share/Trickmere/Bidding.hst: $size bytes, owned by $owner"

step "the installed simulator trains the same table"
cp "$table" "$work/table-before-training"
as_player trickmere-sim train --hands 200 --seed 7 >"$work/sim.log" 2>&1 || {
  cat "$work/sim.log" >&2
  die "trickmere-sim train failed"
}
if cmp -s "$table" "$work/table-before-training"; then
  die "200 hands of training left the user's table unchanged"
fi
echo "200 hands trained into ~$player/.local/share/Trickmere/Bidding.hst"

step "the package removes cleanly and leaves the user's table"
in_root apt-get purge -y -qq trickmere >"$work/apt-purge.log" 2>&1 || {
  cat "$work/apt-purge.log" >&2
  die "apt could not remove the package"
}
[ ! -e "$chroot_dir/usr/bin/trickmere" ] || die "/usr/bin/trickmere is still there after purge"
[ -f "$table" ] || die "removing the package removed the user's table"

echo "package test: all checks passed"
