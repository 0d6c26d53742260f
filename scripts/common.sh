# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced, not run, by the scripts: what they all do around their own work.
#
#   $root                       the checkout
#   as_root COMMAND...          runs COMMAND as root, through sudo when the script is not root
#   run_as_root "$@"            at the top of a script that needs root: runs it again with sudo
#   on_exit COMMAND             adds COMMAND to what runs when the script ends (last added, first run)
#   make_scratch VAR            a private folder in VAR, removed at exit
#   private_runtime_dir         a private XDG_RUNTIME_DIR, when none is set, as Qt wants one
#   use_preset PRESET           $build_dir: $TRICKMERE_BUILD_DIR, else the preset's own folder
#   configure [CMAKE_ARG...]    configures $build_dir from the preset, whatever state it is in
#   build [TARGET...]           builds the targets (everything when none), showing the build
#   build_quietly TARGET...     the same, the output shown only when the build fails
#   run_tests                   runs every test of $build_dir
#   find_binary NAME            the path of the executable NAME built in $build_dir
#   on_display COMMAND...       runs a Qt program on a virtual X server when xvfb-run is
#                               installed, else on Qt's offscreen platform
#
# TRICKMERE_BUILD_DIR is the one variable that moves a build: every script builds there when it
# is set. CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL, CMake's own, bound the jobs.

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "needs root: run this script as root or install sudo" >&2
    return 1
  fi
}

run_as_root() {
  if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=TRICKMERE_BUILD_DIR,TRICKMERE_DEBIAN_MIRROR "$0" "$@"
  fi
}

exit_actions=()
run_exit_actions() {
  local i
  for ((i = ${#exit_actions[@]} - 1; i >= 0; i--)); do
    eval "${exit_actions[$i]}" || true
  done
}
on_exit() {
  exit_actions+=("$1")
  trap run_exit_actions EXIT
}

make_scratch() {
  local dir
  dir="$(mktemp -d)"
  on_exit "rm -rf '$dir'"
  printf -v "$1" '%s' "$dir"
}

private_runtime_dir() {
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    make_scratch XDG_RUNTIME_DIR
    export XDG_RUNTIME_DIR
  fi
}

export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
# Only a sanitizer build reads these: stop at the first fault with its stack, and leave alone
# the allocations of system libraries that live until exit.
export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/.ci/lsan.supp:print_suppressions=0}"

preset=""
build_dir=""
use_preset() {
  preset="$1"
  if [ -n "${TRICKMERE_BUILD_DIR:-}" ]; then
    build_dir="$(realpath -m "$TRICKMERE_BUILD_DIR")"
  else
    build_dir="$(cmake -DPRESET="$preset" -P "$root/cmake/preset_binary_dir.cmake")"
  fi
}

# A folder configured before keeps its generator (Ninja or Makefiles); a new one gets the
# preset's. Every preset sets every option, so a folder last configured by another preset
# is simply switched over.
configure() {
  : "${preset:?use_preset first}"
  local generator=()
  if [ -f "$build_dir/CMakeCache.txt" ]; then
    local existing
    existing="$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$build_dir/CMakeCache.txt")"
    [ -z "$existing" ] || generator=(-G "$existing")
  fi
  (cd "$root" && cmake --preset "$preset" -B "$build_dir" "${generator[@]}" "$@") >/dev/null
}

build() {
  local targets=()
  [ $# -eq 0 ] || targets=(--target "$@")
  cmake --build "$build_dir" "${targets[@]}"
}

build_quietly() {
  local log="$build_dir/build-targets.log"
  if ! build "$@" >"$log" 2>&1; then
    cat "$log" >&2
    return 1
  fi
}

# The test presets' settings, for a folder of any name.
run_tests() {
  ctest --test-dir "$build_dir" --output-on-failure --no-tests=error
}

find_binary() {
  local path
  path="$(find "$build_dir" -type f -name "$1" -perm -u+x -not -path '*/CMakeFiles/*' | head -n 1)"
  if [ -z "$path" ]; then
    echo "no $1 built in $build_dir" >&2
    return 1
  fi
  echo "$path"
}

on_display() {
  if command -v xvfb-run >/dev/null 2>&1; then
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
  else
    QT_QPA_PLATFORM=offscreen "$@"
  fi
}
