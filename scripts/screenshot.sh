#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the board in the middle of a hand to a PNG (docs/screenshot.png by default): a game is
# played by clicking and the window grabbed at the user's turn, by Qt itself, so no image tool
# is needed. Under Xvfb when it is installed, so that a real X server draws it with its fonts;
# on Qt's offscreen platform otherwise. Builds in the default preset's folder.
#
#   scripts/screenshot.sh [output.png [WIDTHxHEIGHT] [four-colour] [hand-end|refusal|hint|bid-hint]]
# A size draws the window that large, the table scaled to fit; four-colour uses the four-colour
# deck; hand-end shows the pause after a hand's last trick with the hand's score over the table,
# refusal the note on a card clicked that may not be played, hint the Expert's card raised by
# Game > Hint, bid-hint the bid box after a hint. The user's own view choices never
# enter the picture.
set -euo pipefail

# shellcheck source=scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"

out="$(realpath -m "${1:-$root/docs/screenshot.png}")"
[ $# -gt 0 ] && shift
mkdir -p "$(dirname "$out")"

"$root/scripts/install-deps.sh"
use_preset default
configure
build_quietly trickmere_board_screenshot
make_scratch XDG_RUNTIME_DIR
export XDG_RUNTIME_DIR
on_display "$(find_binary trickmere_board_screenshot)" "$out" "$@"
echo "$out"
