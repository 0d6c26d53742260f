#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the game's start to its first frame beside a bare Qt window of the same size, both on the
# same virtual X server, one after the other N times (20 by default), and prints both medians and
# their ratio. The first frame is the moment Qt flushes the window's first picture to the screen:
# both programs are run with Qt's painting log on, and the clock stops at its first "Flushing top
# level" line. The goal is a ratio of at most 1.3.
#
#   scripts/startup-time.sh [N]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TRICKMERE_BUILD_DIR:-$root/build}"
runs="${1:-20}"

# shellcheck source=scripts/build-targets.sh
. "$root/scripts/build-targets.sh"
build_targets "$build" "${optimised_build[@]}" -DTRICKMERE_BUILD_BENCH=ON -- trickmere trickmere_bare_window
game="$(find_binary "$build" trickmere)"
bare="$(find_binary "$build" trickmere_bare_window)"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
# The game's own files (the learned table) go to a scratch folder, not the user's.
export XDG_RUNTIME_DIR="$scratch/runtime" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config"
export QT_LOGGING_RULES="qt.widgets.painting=true" QT_MESSAGE_PATTERN="%{message}"
command -v xvfb-run >/dev/null || { echo "startup-time.sh needs xvfb-run" >&2; exit 1; }

cat >"$scratch/measure.py" <<'PY'
import statistics, subprocess, sys, time

runs, game, bare = int(sys.argv[1]), sys.argv[2], sys.argv[3]

def first_frame(program):
    start = time.perf_counter()
    p = subprocess.Popen([program], stderr=subprocess.PIPE, stdout=subprocess.DEVNULL)
    try:
        for line in p.stderr:
            if line.startswith(b"Flushing top level"):
                return (time.perf_counter() - start) * 1000.0
        raise SystemExit(f"{program} ended without a frame")
    finally:
        p.terminate()
        p.wait()

# One unmeasured start each warms the disk cache and the X server.
first_frame(game); first_frame(bare)
times = {game: [], bare: []}
for _ in range(runs):
    for program in (game, bare):
        times[program].append(first_frame(program))
g, b = statistics.median(times[game]), statistics.median(times[bare])
print(f"runs: {runs} each, alternating")
print(f"game, start to first frame: median {g:.1f} ms")
print(f"bare window of the same size: median {b:.1f} ms")
print(f"ratio: {g / b:.2f}")
PY
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" python3 "$scratch/measure.py" "$runs" "$game" "$bare"
