#!/usr/bin/env bash
# Plays the real game in a real X window: Xvfb, input from xdotool,
# screenshots by xwd and ImageMagick, checked by pixel values at the
# answer grid's geometry. The word list has one seven-letter word, so the
# seed ("painter") and its 23 answers are known.
#
# usage: play_in_x_window.sh GAME CLOSE_WINDOW_TOOL SOURCE_DIR
set -euo pipefail

game=$1
closeWindow=$2
source=$3

work=$(mktemp -d /tmp/wordtanglery-e2e-XXXXXX)
# WT_E2E_SHOTS=DIR keeps the screenshots for a look.
keepEvidence() { [[ -z ${WT_E2E_SHOTS:-} ]] || cp "$work"/*.png "$WT_E2E_SHOTS"/ 2>/dev/null; }
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
. "$(dirname "${BASH_SOURCE[0]}")/x_pictures.sh"

oneGameRun "$source"

startXvfb

# Leak checking stays with the in-process tests: under X the GL stack's
# own allocations cannot be told apart.
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0
# A UTF-8 locale, as on a desktop: its Compose table is the large one the
# game tells Xlib to skip, and typing must not notice.
export LANG=C.UTF-8

# Darkest grey level (0-255) inside a box's glyph area.
darkest() {
    $convert "$work/$1.png" -crop "10x14+$(($2 + 3))+$(($3 + 1))" +repage -colorspace Gray -format "%[fx:int(255*minima)]" info:
}

# A box of the grid: fill colour (white: found, pale blue: not yet found,
# missed: shown by solve, highlight: flashing) and whether it has a letter.
box() {  # box SHOT X Y white|blue|missed|highlight letter|empty WHAT
    local fill dark
    fill=$(pixel "$1" $(($2 + 14)) $(($3 + 8)))
    case $4 in
        white) near "$fill" 255 255 255 ;;
        blue) near "$fill" 217 220 255 ;;
        missed) near "$fill" 124 132 200 ;;
        highlight) near "$fill" 255 206 64 ;;
    esac || { problem="$6: box at $2,$3 is $fill, not $4"; return 1; }
    dark=$(darkest "$1" "$2" "$3")
    if [[ $5 == letter ]]; then
        (( dark < 128 )) || { problem="$6: box at $2,$3 shows no letter"; return 1; }
    else
        (( dark > 180 )) || { problem="$6: box at $2,$3 shows a letter"; return 1; }
    fi
}

gridDiffers() { differs "$1" "$2" 730x206+70+380; }

# Column one holds the three-letter answers ant, apt, art, ... at y 380 + 19 n.
ANT_Y=380
APT_Y=399
ART_Y=418

newGameShown() {
    local i
    for i in 0 1 2 3 4 5 6; do slot "$1" $SHUFFLE_Y $i tile "tiles flown in" || return 1; done
    for i in 0 1 2; do box "$1" $((70 + 18 * i)) $ANT_Y blue empty "new game" || return 1; done
    endSaid "$1" no
}
antTyped() {
    local i
    for i in 0 1 2; do slot "$1" $ANSWER_Y $i tile "typed ant" || return 1; done
    for i in 3 4 5 6; do slot "$1" $ANSWER_Y $i empty "typed ant" || return 1; done
}
antFound() {
    local i
    for i in 0 1 2 3 4 5 6; do
        slot "$1" $SHUFFLE_Y $i tile "after Return" || return 1
        slot "$1" $ANSWER_Y $i empty "after Return" || return 1
    done
    for i in 0 1 2; do box "$1" $((70 + 18 * i)) $ANT_Y white letter "after typing ant" || return 1; done
    box "$1" 70 $APT_Y blue empty "apt not yet found"
}
# The shuffle row shows its seven tiles in another order than at the start.
reshuffled() {
    local i
    for i in 0 1 2 3 4 5 6; do slot "$1" $SHUFFLE_Y $i tile "shuffled" || return 1; done
    (( $(differs start "$1" 574x90+80+$SHUFFLE_Y) > 0 )) || { problem="$1: the tiles did not move"; return 1; }
}
rowCleared() {
    local i
    for i in 0 1 2 3 4 5 6; do slot "$1" $ANSWER_Y $i empty "after Escape" || return 1; done
}
oneLetterDown() {
    local i
    slot "$1" $ANSWER_Y 0 tile "typed right after Escape" || return 1
    for i in 1 2 3 4 5 6; do slot "$1" $ANSWER_Y $i empty "typed right after Escape" || return 1; done
}
artFound() {
    local i
    for i in 0 1 2; do box "$1" $((70 + 18 * i)) $ART_Y white letter "art tried by keypad Enter" || return 1; done
}
wrongTyped() {
    local i
    for i in 0 1 2; do slot "$1" $ANSWER_Y $i tile "typed pni" || return 1; done
}
solved() {
    local i
    box "$1" 70 $ANT_Y white letter "solved, found by the player" || return 1
    for i in 0 1 2; do box "$1" $((70 + 18 * i)) $APT_Y missed letter "solved, missed" || return 1; done
    endSaid "$1" yes
}
# endSaid SHOT yes|no: the end-of-game banner covers the space between the
# rows (dark backdrop, not the blue background), and Shuffle shows as off
# (its orange dimmed), or neither.
endSaid() {
    local IFS=, r g b said=no
    read -r r g b <<<"$(pixel "$1" 85 215)"
    (( r < 40 && b < 70 )) && said=yes
    read -r r g b <<<"$(pixel "$1" 726 214)"
    local off=no
    (( r < 190 )) && off=yes
    [[ $said == "$2" && $off == "$2" ]] ||
        { problem="$1: the end banner shown: $said, Shuffle off: $off (expected $2)"; return 1; }
}
allTyped() {
    local i
    for i in 0 1 2 3 4 5 6; do slot "$1" $ANSWER_Y $i tile "typed painter" || return 1; done
}

# burst NAME MILLISECONDS: screenshots as fast as they come for that long,
# for an effect of a few hundred milliseconds that a loaded machine may
# start late; then NAME-1.png ... NAME-$shots.png.
burst() {
    local end=$(($(date +%s%3N) + $2))
    shots=0
    while (($(date +%s%3N) < end && shots < 60)); do
        shots=$((shots + 1))
        xwd -silent -id "$window" >"$work/$1-$shots.xwd"
    done
    local i
    for i in $(seq "$shots"); do $convert "xwd:$work/$1-$i.xwd" "$work/$1-$i.png" && rm "$work/$1-$i.xwd"; done
}

# anyShot NAME COUNT CHECK ARGUMENTS...: 0 when CHECK passes on some shot.
anyShot() {
    local name=$1 count=$2 i
    shift 2
    for i in $(seq "$count"); do "$@" "$name-$i" && return 0; done
    return 1
}

answerRowDiffers() {  # pixels that differ in the answer row (with room to shake) of two shots
    $convert "$work/$1.png" "$work/$2.png" -crop 620x90+60+$ANSWER_Y +repage -compose difference -composite \
        -colorspace Gray -threshold 1% -format "%[fx:int(mean*w*h+.5)]" info:
}
shaken() { (( $(answerRowDiffers wrong "$1") > 0 )); }
restsAsTyped() {
    (( $(answerRowDiffers wrong "$1") == 0 )) || { problem="$1: the tiles rest off their slots"; return 1; }
}
antFlashing() { box "$1" 70 $ANT_Y highlight letter "repeated ant"; }
# The score panel's ground, right of its digits, turns gold as it flashes.
scoreFlashing() { near "$(pixel "$1" 770 83)" 255 196 84; }

launchGame "$work/run" t
settle start newGameShown
# Left alone, the game sleeps between frames; they still come, and the
# window shows the clock counting each second.
shot resting0
for i in 1 2 3; do
    sleep 1.2
    shot "resting$i"
    [[ $(clockDiffers "resting$((i - 1))" "resting$i") -gt 0 ]] || fail "the clock stood still at rest"
done

# Both ways of shuffling move the tiles on screen (seven different letters:
# a shuffle that keeps the order comes once in thousands of games).
key space
settle spaced reshuffled
shot start
read -r shuffleX shuffleY < <(buttonCentre shuffle)
click "$shuffleX" "$shuffleY"
settle clicked reshuffled

key a n t
settle typed antTyped
key Return
settle found antFound

# No such word: the letters stay down and shake, then rest where they were;
# the grid stays as it was.
key p n i
settle wrong wrongTyped
sleep 0.5
shot wrong
xdotool key --window "$window" Return
burst shake 1500
anyShot shake "$shots" shaken || fail "a wrong word did not shake the answer row"
sleep 0.5
shot wrongAfter
[[ $(answerRowDiffers wrong wrongAfter) -eq 0 ]] || fail "after the shake the tiles are not where they were"
[[ $(gridDiffers found wrongAfter) -eq 0 ]] || fail "a wrong word changed the grid"
key Escape
settle cleared rowCleared
# The same word judged while its tiles still slide down: they shake as they
# land, and then rest on their slots as the ones typed slowly did.
xdotool key --window "$window" --delay 15 p n i Return
settle wrongSliding restsAsTyped
key Escape
settle cleared rowCleared
# A letter typed right after Escape starts the next guess.
xdotool key --window "$window" --delay 15 a n t Escape p
settle typedAfterClear oneLetterDown
key Escape
settle cleared rowCleared
key a r t KP_Enter
settle art artFound

# A repeated word: its boxes flash, its tiles go back up.
key a n t
settle typed antTyped
xdotool key --window "$window" Return
burst repeat 1500
anyShot repeat "$shots" antFlashing || fail "$problem"
settle repeated antFound

# The seven-letter word: the score panel flashes, for the score carries on.
key p a i n t e r
settle all allTyped
xdotool key --window "$window" Return
burst full 1500
anyShot full "$shots" scoreFlashing || fail "a seven-letter word did not flash the score panel"

# Only the primary button acts: wheel notches (SDL's buttons 4 and 5), the
# middle and the right button over Quit, New, Solve and a tile change nothing.
settle beforewheel antFound
for button in 2 3 4 5; do
    for point in "771 15" "709 15" "645 15" "120 150"; do
        xdotool mousemove --window "$window" $point click $button 2>/dev/null ||
            fail "a press of button $button at $point closed the window"
    done
done
sleep 1
kill -0 "$gamePid" 2>/dev/null || fail "a wheel notch or a button other than the first ended the game"
shot wheeled
(( $(differs beforewheel wheeled 574x226+80+107) == 0 )) || fail "a wheel notch or another button moved a tile or dealt anew"
[[ $(gridDiffers beforewheel wheeled) -eq 0 ]] || fail "a wheel notch or another button changed the grid"

click 645 15  # solve
settle solved solved

click 709 15  # new
settle newgame newGameShown

click 771 15  # quit
awaitGameEnd 10 || fail "the quit button did not end the game"
[[ $gameStatus -eq 0 ]] || fail "quit button: exit status $gameStatus"

# Second run: the wall clock jumps and the game clock does not follow.
clockFile=$work/faketime
echo "+0" >"$clockFile"
LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1 FAKETIME_TIMESTAMP_FILE=$clockFile \
    FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 \
    launchGame "$work/run" t
settle clockstart newGameShown
echo "+400" >"$clockFile"  # past the game's five minutes
sleep 1.5
shot clockforward
box clockforward 70 $ANT_Y blue empty "wall clock set forward" || fail "$problem"
echo "-3600" >"$clockFile"  # an hour back: the clock still reads 04:5x, not 6x:xx
sleep 1.5
shot clockback
(( $(differs clockstart clockback 18x32+690+35) == 0 )) || fail "setting the wall clock back changed the clock's minutes"
kill "$gamePid"
awaitGameEnd 10 || fail "the game under a moved wall clock did not end"

# Third run: the window manager's close button.
launchGame "$work/run" t
"$closeWindow" "$window" || fail "could not send the close message"
awaitGameEnd 10 || fail "closing the window did not end the game"
[[ $gameStatus -eq 0 ]] || fail "closing the window: exit status $gameStatus"

echo "3 passed, 0 failed"
