#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Trickmere with its tests and runs every test.
#   test.sh [PRESET] [CMAKE_ARG...]
#     PRESET   default (the default), or sanitize: the tests under AddressSanitizer and
#              UndefinedBehaviorSanitizer, in build-sanitize/
# The build folder is the preset's own unless TRICKMERE_BUILD_DIR says otherwise. Needs no
# display: the window tests draw on Qt's offscreen platform.
set -euo pipefail

# shellcheck source=scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"

name=default
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
  name="$1"
  shift
fi
case "$name" in
  default | sanitize) ;;
  *)
    echo "usage: $0 [default|sanitize] [CMAKE_ARG...]" >&2
    exit 2
    ;;
esac

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
private_runtime_dir

"$root/scripts/install-deps.sh"
use_preset "$name"
configure "$@"
build
run_tests
