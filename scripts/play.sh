#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game and starts it (the default preset, in build/ unless
# TRICKMERE_BUILD_DIR says otherwise). The learned table "Bidding.hst" is kept beside the built
# executable, in the build folder's bin/.
set -euo pipefail

# shellcheck source=scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$root/scripts/install-deps.sh"
use_preset default
configure
build trickmere trickmere-sim
exec "$build_dir/bin/trickmere"
