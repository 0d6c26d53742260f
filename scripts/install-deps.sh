#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Trickmere needs. Idempotent: quiet and quick when everything is
# present. Uses sudo when not run as root.
#   install-deps.sh              what building, testing (the packaging tests included) and
#                                playing need, Xvfb for the screenshot and the measurements, and
#                                the accessibility bus for the screen reader's check
#   install-deps.sh --packaging  also what only trying the .deb in a fresh Debian root needs
set -euo pipefail

# shellcheck source=scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgl-dev libfontconfig-dev
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth xdotool
  at-spi2-core python3-pyatspi dbus-x11 python3-xlib
  desktop-file-utils appstream dpkg-dev file
)

for arg in "$@"; do
  case "$arg" in
    # debootstrap makes the fresh root; ImageMagick turns the installed game's screen into a PNG.
    --packaging) packages+=(debootstrap imagemagick) ;;
    *)
      echo "usage: $0 [--packaging]" >&2
      exit 2
      ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
