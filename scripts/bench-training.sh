#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Training on the board beside headless training, in one run on one optimised build: the hands
# per second of `trickmere-sim train`, of the shown board training with the analyzer hidden and
# with it beside the board, and the board's rates as a share of the simulator's (the goals are
# at least 70% hidden and 50% visible). Measured on Qt's offscreen platform and, where xvfb-run
# is installed, on a real X server through xcb. Then a long run on the board prints its resident
# memory along the way, which must level off once the log has reached its cap.
#
#   scripts/bench-training.sh [hands per measurement] [hands of the long run]
#   (defaults 100000 and 2000000; BUILD_DIR overrides the tree)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
hands=${1:-100000}
long=${2:-2000000}

# shellcheck source=scripts/build-targets.sh
. "$root/scripts/build-targets.sh"
build_targets "$build" "${optimised_build[@]}" -- trickmere_board_bench trickmere-sim
bench=$(find_binary "$build" trickmere_board_bench)
sim=$(find_binary "$build" trickmere-sim)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR="$scratch"

# The simulator's rate from its summary line: "N hands, S s, R hands/s, table PATH".
sim_rate() {
  "$sim" train --hands "$hands" --seed 1 --table "$scratch/Bidding.hst" | sed -n 's/.* \([0-9.]*\) hands\/s.*/\1/p'
}
# The board's rates, hidden then visible, from the benchmark's counters.
board_rates() {
  "$@" "$bench" --benchmark_filter='BM_BoardTraining' --benchmark_format=csv 2>/dev/null |
    awk -F, -v want="$hands" '
      NR == 1 { for (i = 1; i <= NF; i++) if ($i ~ /hands\/s/) col = i; next }
      /AnalyzerHidden/ { hidden = $col } /AnalyzerVisible/ { visible = $col }
      END { printf "%.0f %.0f\n", hidden, visible }'
}

# Other work on the machine slows single runs: the three rates are measured in turn, three
# rounds, and each keeps its best.
report() {
  local platform=$1
  shift
  local best_s=0 best_h=0 best_v=0 s hidden visible
  for _ in 1 2 3; do
    s=$(sim_rate)
    read -r hidden visible < <(TRICKMERE_BENCH_HANDS="$hands" board_rates "$@")
    read -r best_s best_h best_v < <(awk -v a="$best_s $best_h $best_v" -v b="$s $hidden $visible" 'BEGIN {
      split(a, x, " "); split(b, y, " ")
      for (i = 1; i <= 3; i++) printf "%s ", (y[i] + 0 > x[i] + 0 ? y[i] : x[i]); print "" }')
  done
  awk -v p="$platform" -v s="$best_s" -v h="$best_h" -v v="$best_v" 'BEGIN {
    printf "%-10s sim %8.0f hands/s | board, analyzer hidden %8.0f hands/s (%5.1f%%, goal 70%%)", p, s, h, 100 * h / s
    printf " | analyzer visible %8.0f hands/s (%5.1f%%, goal 50%%)\n", v, 100 * v / s }'
}

echo "$hands hands a measurement, best of three rounds"
QT_QPA_PLATFORM=offscreen report offscreen env
if command -v xvfb-run >/dev/null 2>&1; then
  QT_QPA_PLATFORM=xcb report xcb xvfb-run -a -s "-screen 0 1280x1024x24"
fi

echo "resident memory over $long hands on the board, analyzer hidden (offscreen):"
QT_QPA_PLATFORM=offscreen "$bench" --rss "$long"
