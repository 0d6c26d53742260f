#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The measurements, on the bench preset's optimised build (build-bench/ unless
# TRICKMERE_BUILD_DIR says otherwise):
#
#   bench.sh [engine] [BENCHMARK_FLAG...]
#       what a training hand costs beside a bare hand, the seeded signature that changes
#       whenever the play or the learning does, and the rate of `trickmere-sim train`
#   bench.sh board [HANDS] [LONG_RUN_HANDS]        (defaults 100000 and 2000000)
#       the hands per second of `trickmere-sim train` and of training on the shown board, the
#       analyzer hidden and beside it, as a share of the simulator's (goals: at least 75% hidden
#       and 60% visible), offscreen and, when xvfb-run is installed, on a real X server; then
#       the board's resident memory over a long run, which must level off once the log is full
#   bench.sh idle [SECONDS [WIDTHxHEIGHT]]         (default 10, the table's own size)
#       what the board costs the processor while it waits for the user's card (goal: well
#       under 1% of one core), under Xvfb when it is installed, offscreen otherwise; with a
#       size, the window drawn that large (the table scaled to fit it)
#   bench.sh startup [N]                           (default 20)
#       the game's start beside a bare Qt window of the same size, both on one virtual X
#       server and one session bus (as on a desktop), alternately N times: to the window
#       mapped and to its first frame, both medians of each and their ratios (goal: at
#       most 1.2 each). The X server tells a watching client: the window is mapped when the
#       server maps the program's first top-level window, and its first frame is the first
#       drawing into it after that (the DAMAGE extension). The programs run as they are,
#       with nothing logged (Qt's logs of painting cost the game, with its many widgets,
#       seven times the lines they cost the bare window)
set -euo pipefail

# shellcheck source=scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"

what=engine
if [ $# -gt 0 ]; then
  case "$1" in
    engine | board | idle | startup)
      what="$1"
      shift
      ;;
  esac
fi

"$root/scripts/install-deps.sh"
use_preset bench
configure
scratch=""
make_scratch scratch
export XDG_RUNTIME_DIR="$scratch"

engine() {
  build_quietly trickmere_bench trickmere-sim
  "$(find_binary trickmere_bench)" "$@"
  "$(find_binary trickmere-sim)" train --hands 200000 --seed 1 --table "$scratch/Bidding.hst"
}

board() {
  local hands="${1:-100000}" long="${2:-2000000}" bench sim
  build_quietly trickmere_board_bench trickmere-sim
  bench="$(find_binary trickmere_board_bench)"
  sim="$(find_binary trickmere-sim)"

  # The simulator's rate from its summary line: "N hands, S s, R hands/s, table PATH".
  sim_rate() {
    "$sim" train --hands "$hands" --seed 1 --table "$scratch/Bidding.hst" | sed -n 's/.* \([0-9.]*\) hands\/s.*/\1/p'
  }
  # The board's rates, hidden then visible, from the benchmark's counters.
  board_rates() {
    "$@" "$bench" --benchmark_filter='BM_BoardTraining' --benchmark_format=csv 2>/dev/null |
      awk -F, '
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
      printf "%-10s sim %8.0f hands/s | board, analyzer hidden %8.0f hands/s (%5.1f%%, goal 75%%)", p, s, h, 100 * h / s
      printf " | analyzer visible %8.0f hands/s (%5.1f%%, goal 60%%)\n", v, 100 * v / s }'
  }

  echo "$hands hands a measurement, best of three rounds"
  QT_QPA_PLATFORM=offscreen report offscreen env
  if command -v xvfb-run >/dev/null 2>&1; then
    QT_QPA_PLATFORM=xcb report xcb xvfb-run -a -s "-screen 0 1280x1024x24"
  fi
  echo "resident memory over $long hands on the board, analyzer hidden (offscreen):"
  QT_QPA_PLATFORM=offscreen "$bench" --rss "$long"
}

idle() {
  build_quietly trickmere_card_wait_idle_cost
  on_display "$(find_binary trickmere_card_wait_idle_cost)" "${1:-10}" ${2:+"$2"}
}

startup() {
  command -v xvfb-run >/dev/null || {
    echo "bench.sh startup needs xvfb-run" >&2
    exit 1
  }
  build_quietly trickmere trickmere_bare_window
  mkdir -m 700 "$scratch/runtime"
  cat >"$scratch/measure.py" <<'PY'
import select, statistics, subprocess, sys, time
from Xlib import X, display
from Xlib.ext import damage

runs, game, bare = int(sys.argv[1]), sys.argv[2], sys.argv[3]

# The server tells this client of every window made on the screen (its first top-level
# window is the program's), and of any drawing into one.
server = display.Display()
server.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
server.damage_query_version()
server.sync()


def next_event(deadline):
    while not server.pending_events():
        left = deadline - time.perf_counter()
        if left <= 0:
            return None
        select.select([server.fileno()], [], [], left)
    return server.next_event()


# The milliseconds from the program's start to its window mapped and to its first frame.
# Drawing is watched from the window's creation on, so none is missed, and counts once the
# window is mapped: a window not shown shows nothing.
def start(program):
    begin = time.perf_counter()
    p = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = None
    try:
        while True:
            event = next_event(begin + 10)
            if event is None:
                raise SystemExit(f"{program} showed no frame within 10 s")
            now = (time.perf_counter() - begin) * 1000.0
            if event.type == X.CreateNotify:
                event.window.damage_create(damage.DamageReportNonEmpty)
                server.flush()
            elif event.type == X.MapNotify and mapped is None:
                mapped = now
            elif event.type == server.extension_event.DamageNotify and mapped is not None:
                return mapped, now
    finally:
        p.terminate()
        p.wait()
        # The program's windows are gone with it, and any damage watch with its window.
        server.sync()
        while server.pending_events():
            server.next_event()


# One unmeasured start each warms the disk cache and the X server.
start(game); start(bare)
times = {game: [], bare: []}
for _ in range(runs):
    for program in (game, bare):
        times[program].append(start(program))
print(f"runs: {runs} each, alternating")
for index, what in ((0, "window mapped"), (1, "first frame")):
    g = statistics.median(t[index] for t in times[game])
    b = statistics.median(t[index] for t in times[bare])
    print(f"{what:>13}: game median {g:5.1f} ms, bare window {b:5.1f} ms, ratio {g / b:.2f}")
PY
  # The game's own files (the learned table, the settings) go to the scratch folder.
  XDG_RUNTIME_DIR="$scratch/runtime" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" \
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
    dbus-run-session -- /usr/bin/python3 "$scratch/measure.py" "${1:-20}" "$(find_binary trickmere)" "$(find_binary trickmere_bare_window)"
}

"$what" "$@"
