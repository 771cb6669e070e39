#!/usr/bin/env bash
# Started with standard error into a pipe whose reader has gone
# (`wordtanglery 2>&1 | head -1`), the game still plays: each trace line
# it writes fails, its window answers, and Quit ends it with status 0. Left
# to SIGPIPE's default, the first write would end it before any window.
#
# usage: broken_pipe.sh GAME SOURCE_DIR
set -euo pipefail

game=$1
source=$2
work=$(mktemp -d /tmp/wordtanglery-pipe-XXXXXX)
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

# The trace on, so that the game writes into the broken pipe.
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LANG=C WORDTANGLERY_TRACE=1
export ASAN_OPTIONS=detect_leaks=0
startXvfb

# A pipe without a reader: the FIFO opened for reading and writing (which
# does not block), then for writing alone, then the first closed.
mkfifo "$work/pipe"
exec 5<>"$work/pipe"
exec 6>"$work/pipe"
exec 5<&-

# SIGPIPE at its default whatever this test inherited (an ignored signal
# stays ignored across exec), so the game itself must ignore it; env execs
# the game in its own place, so $gamePid is the game.
(cd "$source/data" && exec env --default-signal=PIPE "$game" en_GB 2>&6 6>&-) >"$work/game.log" &
gamePid=$!
exec 6>&-
awaitGameWindow
# Past start-up: the traces of the sounds and the button areas are written.
sleep 2
kill -0 "$gamePid" 2>/dev/null || fail "the game stopped by itself"
xdotool mousemove --window "$window" 771 15 click 1  # quit
awaitGameEnd 10 || fail "the quit button did not end the game"
[[ $gameStatus -eq 0 ]] || fail "exit status $gameStatus after quit"
echo "standard error into a closed pipe: plays and quits"
