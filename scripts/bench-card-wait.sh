#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures what the board costs the processor while it waits for the user's card: a game is
# started by clicking, and at the user's first turn the board is left alone for a while (10 s by
# default) while the process's CPU time is counted. Runs under Xvfb when it is installed, so
# that a real X connection takes part; on Qt's offscreen platform otherwise. The goal is well
# under 1% of one core: the wait sleeps in the event loop.
#
#   scripts/bench-card-wait.sh [seconds]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TRICKMERE_BUILD_DIR:-$root/build}"
seconds="${1:-10}"

# shellcheck source=scripts/build-targets.sh
. "$root/scripts/build-targets.sh"
build_targets "$build" -- board_tests
tests="$(find_binary "$build" board_tests)"

runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime" TRICKMERE_IDLE_SECONDS="$seconds"
on_display "$tests" --gtest_filter='CardWait.IdleCost' | grep 'of one core'
