#!/usr/bin/env bash
# Takes the README's screenshots in a real X server: the intro, the menu and a game in progress
# at window sizes 1 and 4, a LAN game between two windows, the Welcome window's network layout,
# the general count, the menu's picture design, four windows in each of the four designs, the
# radio window in each design, the options window, top ten, menu and table in Russian, German and
# Japanese, the menu's holiday calendar, a recorded deal's GIF, the online windows against a
# server of their own (with the profile window's question before an unsaved edit is dropped),
# the start-up message and the tournament lobby and top ten after games at the server's tables
# (each also in Russian and Japanese), the statistics window over a sample
# history, the help window, a hint on the table, and a game and the cards on a screen of twice
# the density, into docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh test >/dev/null
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1600x1100x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1
DISPLAY=$display QT_QPA_PLATFORM=xcb build/tools/varko-screenshots docs 1 4 lan count boards designs newcomer radio languages calendar gif online onlinemenu tourtop tournament stats help hint
DISPLAY=$display QT_QPA_PLATFORM=xcb build/tools/varko-screenshots docs dense
