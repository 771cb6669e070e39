#!/usr/bin/env bash
# Started with standard error closed (`wordtanglery 2>&-`, as some launchers
# do), the game still plays: its window answers, and Quit ends it with
# status 0. Were the X connection to take descriptor 2, the first trace line
# would go into it and the game would hang for good.
#
# usage: closed_stderr.sh GAME SOURCE_DIR
set -euo pipefail

game=$1
source=$2
work=$(mktemp -d /tmp/wordtanglery-stderr-XXXXXX)
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

# The trace on, so that the game writes to the closed descriptor.
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LANG=C WORDTANGLERY_TRACE=1
export ASAN_OPTIONS=detect_leaks=0
startXvfb

# Also standard input closed, and standard output where the test can read it.
(cd "$source/data" && exec "$game" en_GB 2>&- <&-) >"$work/game.log" &
gamePid=$!
awaitGameWindow
# Past start-up: the traces of the sounds and the button areas are written.
sleep 2
kill -0 "$gamePid" 2>/dev/null || fail "the game stopped by itself"
xdotool mousemove --window "$window" 771 15 click 1  # quit
awaitGameEnd 10 || fail "the quit button did not end the game (hung writing its trace?)"
[[ $gameStatus -eq 0 ]] || fail "exit status $gameStatus after quit"
echo "closed standard error: plays and quits"
