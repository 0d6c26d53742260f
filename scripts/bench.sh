#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds an optimised tree and prints what a training hand costs beside a bare hand, the
# seeded signature, and the rate of a headless training run on a scratch table.
# Usage: scripts/bench.sh [extra Google Benchmark flags]   (BUILD_DIR overrides the tree)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}

# shellcheck source=scripts/build-targets.sh
. "$root/scripts/build-targets.sh"
build_targets "$build" "${optimised_build[@]}" -- trickmere_bench trickmere-sim
bench=$(find_binary "$build" trickmere_bench)
sim=$(find_binary "$build" trickmere-sim)

"$bench" "$@"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$sim" train --hands 200000 --seed 1 --table "$scratch/Bidding.hst"
