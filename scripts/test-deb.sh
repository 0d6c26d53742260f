#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries Trickmere the way a new user meets it, in a fresh Debian 12 root made with debootstrap.
#
#   test-deb.sh               the package: builds the .deb (scripts/build-deb.sh), installs it
#       with apt, starts the installed game under Xvfb as an ordinary user, ends it with SIGTERM
#       (which the game treats like closing its window) and checks that the learned table was
#       written to that user's data folder; then trains a little with the installed simulator
#       and removes the package again.
#   test-deb.sh --quickstart  the README's quick start: copies the committed tree into the root,
#       runs ./scripts/test.sh there as a user with sudo (CI covers root), then ./scripts/play.sh
#       under Xvfb, ends the game with SIGTERM and checks that it kept its table beside the built
#       executable. A machine that already has the packages cannot see one that
#       install-deps.sh forgot; this can.
#
# Needs root (debootstrap, chroot, mounts), the network to the Debian mirror and a few minutes;
# not part of CI. Works in debian/ inside the package's build folder (build-deb/, or
# $TRICKMERE_BUILD_DIR): the debootstrapped base is kept there as a tarball, with an apt cache
# shared between runs, and unpacked afresh for every run. $TRICKMERE_DEBIAN_MIRROR overrides
# the mirror read from /etc/apt/sources.list*.
set -euo pipefail

# shellcheck source=scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
run_as_root "$@"

check=package
case "${1:-}" in
  "") ;;
  --quickstart) check=quickstart ;;
  *)
    echo "usage: $0 [--quickstart]" >&2
    exit 2
    ;;
esac

"$root/scripts/install-deps.sh" --packaging
use_preset package
work="$build_dir/debian"
mkdir -p "$work"
work="$(cd "$work" && pwd)"
chroot_dir="$work/$check-root"

suite=bookworm
player="${player:-player}"

step() { echo "== $*"; }
die() {
  echo "FAIL: $*" >&2
  exit 1
}

# The first URI of a source for SUITE in the machine's apt configuration, in either format.
find_source() {
  local wanted="$1" f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v wanted="$wanted" '
      function flush() {
        if (is_deb && has_suite && uri != "") { print uri; done = 1; exit }
        uri = ""; is_deb = 0; has_suite = 0
      }
      /^[[:space:]]*$/ { flush(); next }
      /^[[:space:]]*#/ { next }
      tolower($1) == "types:" { for (i = 2; i <= NF; i++) if ($i == "deb") is_deb = 1 }
      tolower($1) == "uris:" { uri = $2 }
      tolower($1) == "suites:" { for (i = 2; i <= NF; i++) if ($i == wanted) has_suite = 1 }
      END { if (!done) flush() }
    ' "$f"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk -v wanted="$wanted" '
      $1 == "deb" {
        i = 2
        if ($i ~ /^\[/) { while (i < NF && $i !~ /\]$/) i++; i++ }
        if ($(i + 1) == wanted) print $i
      }
    ' "$f"
  done
}

valid_uri() {
  [[ "$1" =~ ^https?://[^[:space:]\"\'\;\`\$]+$ ]]
}

# Unmounts everything at or below DIR, deepest first, so that removing DIR can never reach
# into the machine's own /proc or /dev.
unmount_below() {
  local dir="$1" mount_point
  awk -v d="$dir" '$2 == d || index($2, d "/") == 1 { print $2 }' /proc/self/mounts | sort -r |
    while read -r mount_point; do
      umount "$mount_point" 2>/dev/null || umount -l "$mount_point"
    done
}

remove_tree() {
  local dir="$1"
  [ -e "$dir" ] || return 0
  unmount_below "$dir"
  if awk -v d="$dir" '$2 == d || index($2, d "/") == 1 { found = 1 } END { exit !found }' /proc/self/mounts; then
    die "$dir still has mounts below it; not removing it"
  fi
  rm -rf --one-file-system "$dir"
}

in_root() {
  chroot "$chroot_dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}

as_player() {
  chroot "$chroot_dir" runuser -u "$player" -- env -i HOME="/home/$player" USER="$player" \
    LOGNAME="$player" PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 "$@"
}

# Unpacks a fresh root at $work/NAME from a debootstrapped base kept in $work, made once
# against the mirror this machine's apt uses.
fresh_debian_root() {
  : "${work:?}" "${1:?a name for the root}"
  case "$work" in
    /*) ;;
    *) die "the work folder must be absolute: $work" ;;
  esac
  case "$work" in
    *[[:space:]]*) die "the work folder '$work' contains white space" ;;
    / | /usr | /usr/* | /etc | /etc/* | /home | /root) die "refusing to work in $work" ;;
  esac
  local base_tar="$work/debian12-base.tar" apt_cache="$work/apt-archives" mirror security staging node
  chroot_dir="$work/$1"

  mirror="${TRICKMERE_DEBIAN_MIRROR:-$(find_source "$suite" | head -n1)}"
  mirror="${mirror:-http://deb.debian.org/debian}"
  valid_uri "$mirror" || die "not a mirror address: $mirror"
  security="$(find_source "$suite-security" | head -n1)"
  if [ -n "$security" ] && ! valid_uri "$security"; then
    security=""
  fi

  if [ ! -f "$base_tar" ]; then
    step "debootstrap $suite from $mirror (once; kept as $base_tar)"
    staging="$work/debootstrap.tmp"
    remove_tree "$staging"
    debootstrap --variant=minbase "$suite" "$staging" "$mirror" >"$work/debootstrap.log" 2>&1 ||
      die "debootstrap failed; see $work/debootstrap.log"
    tar -C "$staging" -cf "$base_tar.part" .
    mv "$base_tar.part" "$base_tar"
    remove_tree "$staging"
  fi

  step "a fresh Debian 12 root in $chroot_dir"
  remove_tree "$chroot_dir"
  mkdir -p "$chroot_dir" "$apt_cache/partial"
  tar -C "$chroot_dir" -xf "$base_tar"
  {
    echo "deb $mirror $suite main"
    echo "deb $mirror $suite-updates main"
    if [ -n "$security" ]; then
      echo "deb $security $suite-security main"
    fi
  } >"$chroot_dir/etc/apt/sources.list"
  cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
  mount -t proc proc "$chroot_dir/proc"
  mount -t tmpfs -o mode=1777 tmpfs "$chroot_dir/dev/shm"
  mount --bind "$apt_cache" "$chroot_dir/var/cache/apt/archives"
  for node in null zero random urandom tty; do
    [ -c "$chroot_dir/dev/$node" ] || die "the new root has no /dev/$node"
  done
}

on_exit "unmount_below '$chroot_dir'"

package_check() {
  step "building the package"
  deb="$(TRICKMERE_BUILD_DIR="$build_dir" "$root/scripts/build-deb.sh" | tail -n1)"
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
}

quickstart_check() {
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
  # With this machine's bounds on the build's and the tests' jobs.
  as_player env CMAKE_BUILD_PARALLEL_LEVEL="$CMAKE_BUILD_PARALLEL_LEVEL" CTEST_PARALLEL_LEVEL="$CTEST_PARALLEL_LEVEL" \
    bash -c 'cd ~/trickmere && ./scripts/test.sh' </dev/null >"$work/quickstart-test.log" 2>&1 || {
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
}

"${check}_check"
