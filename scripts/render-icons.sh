#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the hand-drawn SVG icon into the PNG sizes that are committed beside it. Run it after
# changing packaging/icons/trickmere.svg; the build itself never needs the renderer.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
svg="$root/packaging/icons/trickmere.svg"

if ! command -v rsvg-convert >/dev/null 2>&1; then
  echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2
  exit 1
fi

for size in 16 24 32 48 64 128 256; do
  out="$root/packaging/icons/hicolor/${size}x${size}/apps"
  mkdir -p "$out"
  rsvg-convert --width "$size" --height "$size" --format png "$svg" --output "$out/trickmere.png"
done
