#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the board in the middle of a hand to a PNG (docs/screenshot.png by default): a test of
# the board tests plays a game by clicking and grabs the window at the user's turn. Under Xvfb
# when it is installed, so that the picture is drawn by a real X server with its fonts; on Qt's
# offscreen platform otherwise.
#
#   scripts/screenshot.sh [output.png]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TRICKMERE_BUILD_DIR:-$root/build}"
out="$(realpath -m "${1:-$root/docs/screenshot.png}")"
mkdir -p "$(dirname "$out")"

# shellcheck source=scripts/build-targets.sh
. "$root/scripts/build-targets.sh"
build_targets "$build" -- board_tests
tests="$(find_binary "$build" board_tests)"

runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime" TRICKMERE_SCREENSHOT="$out"
on_display "$tests" --gtest_filter='Screenshot.*'
echo "$out"
