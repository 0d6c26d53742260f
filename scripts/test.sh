#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Trickmere with its tests and runs every test.
#   test.sh [CMAKE_ARGS...]      e.g. test.sh -DTRICKMERE_SANITIZE=ON
# The build folder is $TRICKMERE_BUILD_DIR, by default build/ in the checkout. Needs no display:
# the window tests draw on Qt's offscreen platform.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${TRICKMERE_BUILD_DIR:-$root/build}"

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="$(mktemp -d)"
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
# Only matters in a sanitizer build; Qt's own allocations that live until exit are not ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/.ci/lsan.supp:print_suppressions=0}"

TRICKMERE_BUILD_DIR="$build_dir" "$root/scripts/build.sh" -DTRICKMERE_BUILD_TESTS=ON "$@"
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j "$(nproc)"
