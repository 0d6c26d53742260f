#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a virtual X server with the accessibility bus, as a screen reader meets it:
# table_tree.py lists its accessible tree and finds the user's cards by name.
#   table_tree.sh GAME
set -euo pipefail

game="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A portable copy: the table and the settings it writes stay in the scratch folder.
cp "$game" "$work/trickmere"
mkdir -p "$work/config" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"

inner="$work/inner.sh"
cat >"$inner" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
eval "$(dbus-launch --sh-syntax)"
trap 'kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true' EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
sleep 0.5
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$1/trickmere" >"$1/game.log" 2>&1 &
game=$!
status=0
/usr/bin/python3 "$2" || status=$?
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
kill "$bus" 2>/dev/null || true
if [ "$status" -ne 0 ]; then
  echo "--- the game's output ---"
  cat "$1/game.log"
fi
exit "$status"
INNER
chmod +x "$inner"
xvfb-run -a -s "-screen 0 1280x1024x24" "$inner" "$work" "$here/table_tree.py"
