# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced, not run, by the scripts that build a few targets of a tree and then run them.
#
#   build_targets DIR [CMAKE_ARGUMENT...] -- TARGET...
#       configures DIR (Ninja, with the given arguments) and builds the targets; the build's
#       output goes to DIR/build-targets.log and is shown only when the build fails
#   find_binary DIR NAME
#       the first executable called NAME below DIR
#   on_display COMMAND...
#       runs a Qt program on a virtual X server when xvfb-run is installed, else offscreen

# The project's default optimised build (RelWithDebInfo, the one the game and the simulator are
# built with), without the tests.
# shellcheck disable=SC2034  # read by the scripts that source this one
optimised_build=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRICKMERE_BUILD_TESTS=OFF)

build_targets() {
  local dir=$1
  shift
  local configure=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    configure+=("$1")
    shift
  done
  shift
  local root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  cmake -S "$root" -B "$dir" -G Ninja "${configure[@]}" >/dev/null
  local log="$dir/build-targets.log"
  if ! cmake --build "$dir" --target "$@" >"$log" 2>&1; then
    cat "$log" >&2
    return 1
  fi
}

find_binary() {
  find "$1" -type f -name "$2" -perm -u+x | head -n 1
}

on_display() {
  if command -v xvfb-run >/dev/null 2>&1; then
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" "$@"
  else
    QT_QPA_PLATFORM=offscreen "$@"
  fi
}
