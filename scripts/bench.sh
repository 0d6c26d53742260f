#!/usr/bin/env bash
# Builds an optimised tree and prints what a training hand costs beside a bare hand, the
# seeded signature, and the rate of a headless training run on a scratch table.
# Usage: scripts/bench.sh [extra Google Benchmark flags]   (BUILD_DIR overrides the tree)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}

# The project's default optimised build (RelWithDebInfo), the one the game and the simulator
# are built with.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRICKMERE_BUILD_TESTS=OFF >/dev/null
log="$build/bench-build.log"
if ! cmake --build "$build" --target trickmere_bench trickmere-sim >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi

find_binary() { find "$build" -type f -name "$1" -perm -u+x | head -n 1; }
bench=$(find_binary trickmere_bench)
sim=$(find_binary trickmere-sim)

"$bench" "$@"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$sim" train --hands 200000 --seed 1 --table "$scratch/Bidding.hst"
