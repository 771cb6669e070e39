#!/usr/bin/env bash
# A player's first start shows help by itself and marks it seen in the
# player's directory; the next start does not. Where that directory cannot
# be made, help shows at every start, the game says once why, and plays.
#
# usage: first_start.sh GAME SOURCE_DIR
set -euo pipefail

game=$1
source=$2

work=$(mktemp -d /tmp/wordtanglery-e2e-XXXXXX)
keepEvidence() { [[ -z ${WT_E2E_SHOTS:-} ]] || cp "$work"/*.png "$WT_E2E_SHOTS"/ 2>/dev/null; }
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
. "$(dirname "${BASH_SOURCE[0]}")/x_pictures.sh"

oneGameRun "$source"
startXvfb
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0

quitGame() {
    click 771 15
    awaitGameEnd 10 || fail "$1: the quit button did not end the game"
    [[ $gameStatus -eq 0 ]] || fail "$1: exit status $gameStatus"
}

antDown() {
    local i
    for i in 0 1 2; do slot "$1" 243 $i tile "typed ant" || return 1; done
}

firstStart
seen=$XDG_DATA_HOME/wordtanglery/help-seen
launchGame "$work/run" t
settle first panelShown
[[ -s $seen ]] || fail "the first start left no mark that help was seen ($seen)"
key Escape
settle first-closed tilesRest
quitGame "first start"

launchGame "$work/run" t
settle second tilesRest
sleep 1
shot second-later
panelGone second-later || fail "the second start showed help: $problem"
quitGame "second start"

# A file where the directory's parent should be: no directory can be made
# there, not even by root.
touch "$work/not-a-directory"
export XDG_DATA_HOME=$work/not-a-directory/data
for start in 1 2; do
    launchGame "$work/run" t
    settle "blocked$start" panelShown
    said=$(grep -c "cannot keep your files" "$work/game.log" || true)
    [[ $said == 1 ]] || fail "start $start without a directory: said $said times why"
    click 400 360
    settle "blocked$start-closed" tilesRest
    key a n t
    settle "blocked$start-typed" antDown
    quitGame "start $start without a directory"
done

echo "4 passed, 0 failed"
