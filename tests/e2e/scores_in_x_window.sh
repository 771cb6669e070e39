#!/usr/bin/env bash
# The table of scores with the real game in a real window: a game found
# "pain" and was solved, and after Quit the player's file holds it; a
# second start's game, solved without a word, shows in its banner where it
# stands and the best so far, a line the banner of a game whose table
# cannot be kept lacks.
#
# usage: scores_in_x_window.sh GAME SOURCE_DIR
set -euo pipefail

game=$1
source=$2
convert=/usr/bin/convert
compare=/usr/bin/compare

work=$(mktemp -d /tmp/wordtanglery-scores-XXXXXX)
keepEvidence() { [[ -z ${WT_E2E_SHOTS:-} ]] || cp "$work"/*.png "$WT_E2E_SHOTS"/ 2>/dev/null; }
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
. "$(dirname "${BASH_SOURCE[0]}")/x_pictures.sh"

oneGameRun "$source"
scores=$XDG_DATA_HOME/wordtanglery/scores-t.txt

startXvfb
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 LANG=C

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
solve() { click 645 15; sleep 1; }
quit() {
    click 771 15
    awaitGameEnd 20 || fail "Quit did not end the game"
    [[ $gameStatus == 0 ]] || fail "the game ended with status $gameStatus"
}
# shot NAME: the banner's area of the window, as NAME.png.
shot() {
    xwd -silent -id "$window" | $convert xwd:- -crop 574x150+80+203 +repage "$work/$1.png" ||
        fail "no screenshot"
}

launchGame "$work/run" t
sleep 2  # the tiles have flown in
xdotool key --window "$window" --delay 50 p a i n Return
sleep 1
solve
shot first
[[ ! -e $scores ]] || grep -q '^game 4 1 23 painter some ' "$scores" ||
    fail "the solved game is not in the table: $(cat "$scores")"
quit
[[ -f $scores ]] || fail "no table of scores after Quit"
grep -qx 'games-played 1' "$scores" || fail "the table holds no game played: $(cat "$scores")"
grep -qx 'words-found 1' "$scores" || fail "the table holds no word found: $(cat "$scores")"
grep -Eq '^game 4 1 23 painter some [0-9-]+T[0-9:]+[+-][0-9]{4}$' "$scores" ||
    fail "the game is not among the best: $(cat "$scores")"

launchGame "$work/run" t
sleep 2
# Tab shows the table kept so far, a key takes it away.
xdotool key --window "$window" Tab
sleep 0.5
xwd -silent -id "$window" | $convert xwd:- "$work/table.png" || fail "no screenshot"
panelShown table || fail "Tab: $problem"
xdotool key --window "$window" Tab
sleep 0.5
xwd -silent -id "$window" | $convert xwd:- "$work/untable.png" || fail "no screenshot"
panelGone untable || fail "Tab again: $problem"
solve
shot second
quit
grep -qx 'games-played 2' "$scores" || fail "the second game is not counted: $(cat "$scores")"

# The same game again where nothing can be kept: a file stands where the
# player's directory would go, so the banner has no standing line.
: >"$work/not-a-directory"
XDG_DATA_HOME=$work/not-a-directory launchGame "$work/run" t
sleep 2
# Without a directory to remember it in, help opens at every start: a key
# closes it and does nothing else.
xdotool key --window "$window" Escape
sleep 0.5
solve
shot unkept
quit
grep -q 'cannot keep your files' "$work/game.log" || fail "the unusable home was not said"

# Only the standing line differs: below the banner's first lines, and
# with enough ink to be text.
$compare -metric AE "$work/second.png" "$work/unkept.png" "$work/difference.png" 2>/dev/null &&
    fail "the second game's banner shows no standing line"
read -r width height left top < <($convert "$work/second.png" "$work/unkept.png" -compose difference \
    -composite -threshold 10% -trim -format '%w %h %X %Y\n' info: | tr -d '+')
((top >= 80)) || fail "the banners differ above the standing line (from y $top)"
((width >= 150 && height >= 10)) || fail "the standing line is too small for text (${width}x$height)"
$compare -metric AE "$work/first.png" "$work/second.png" /dev/null 2>/dev/null &&
    fail "a new best and a second best show alike"
echo "the solved game is kept, and the next game's banner says where it stands"
