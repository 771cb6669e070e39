#!/usr/bin/env bash
# The X server going away under a running game (logout, a crashed
# compositor, a closed remote desktop): the game ends within seconds, with
# status 1 and a message on standard error, instead of spinning on the dead
# connection.
#
# usage: display_loss.sh GAME SOURCE_DIR
set -euo pipefail

game=$1
source=$2
work=$(mktemp -d /tmp/wordtanglery-display-loss-XXXXXX)
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

# Leak checking stays with the in-process tests (see play_in_x_window.sh).
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 LANG=C

startXvfb
launchGame "$source/data" en_GB
sleep 1
xdotool key --window "$window" e a  # mid-game: letters on their way down
sleep 0.3
stopXvfb

if ! awaitGameEnd 5; then
    kill -TERM "$gamePid"
    awaitGameEnd 2 && fail "still running 5 s after the display went away (SIGTERM ended it)"
    fail "still running 5 s after the display went away, and deaf to SIGTERM"
fi
[[ $gameStatus -eq 1 ]] || fail "exit status $gameStatus after the display went away, not 1"
grep -q "lost the connection to the display" "$work/game.log" || fail "no message on standard error"
echo "losing the display ends the game with status 1"
