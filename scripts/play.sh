#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game and starts it. The learned table "Bidding.hst" is
# kept beside the built executable, in the build folder's bin/.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${TRICKMERE_BUILD_DIR:-$root/build}"

TRICKMERE_BUILD_DIR="$build_dir" "$root/scripts/build.sh" --target trickmere --target trickmere-sim
exec "$build_dir/bin/trickmere"
