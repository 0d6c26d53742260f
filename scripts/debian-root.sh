# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared by the scripts that try Trickmere in a fresh Debian 12 root; sourced, not run.
# The caller sets $work (an absolute folder of its own) and may set $player. fresh_debian_root
# NAME gives it a root at $chroot_dir ($work/NAME) with /proc, /dev/shm and an apt cache shared
# between runs mounted; the caller unmounts with unmount_below "$chroot_dir" (a trap on EXIT).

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
