#!/usr/bin/env bash
# The window on the screens players have, under a window manager as on a
# desktop: it opens at the largest half step of scale whose window and
# frame fit, smaller than 800 x 600 where that does not fit, unless the
# player chose a scale that fits and can be played (others are refused,
# saying so); a click on a scaled button lands; F11
# fills the screen with the picture's aspect kept, a click there lands too,
# and F11 again brings the window back at its size; so does Alt+Return.
#
# usage: desktop_window.sh GAME SOURCE_DIR
set -euo pipefail

game=$1
source=$2
convert=/usr/bin/convert

work=$(mktemp -d /tmp/wordtanglery-e2e-XXXXXX)
keepEvidence() { [[ -z ${WT_E2E_SHOTS:-} ]] || cp "$work"/*.png "$WT_E2E_SHOTS"/ 2>/dev/null; }
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

# The one-seed game: apt is the second answer, at y 399.
oneGameRun "$source"

export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0
unset SDL12COMPAT_WINDOW_SCALING


# A click on the picture's point (X, Y) of 800 x 600, where a picture shown
# at SCALE (hundredths) with its corner at (LEFT, TOP) has it.
clickAt() {  # clickAt X Y SCALE LEFT TOP
    xdotool mousemove --window "$window" $(($4 + $1 * $3 / 100)) $(($5 + $2 * $3 / 100)) click 1
}

quitAt() {  # quitAt SCALE LEFT TOP WHAT: the quit button ends the game
    clickAt 771 15 "$@"
    awaitGameEnd 10 || fail "$4: the quit button did not end the game"
    [[ $gameStatus -eq 0 ]] || fail "$4: exit status $gameStatus"
}

# Screen, the player's own scale (or none), the window expected and the
# scale the player asked for that was refused.
while read -r screen own expected refused; do
    startXvfb "$screen"
    startWindowManager
    if [[ $own == - ]]; then
        launchGame "$work/run" t
    else
        SDL12COMPAT_WINDOW_SCALING=$own launchGame "$work/run" t
    fi
    what="screen $screen, scaling ${own/-/unset}"
    awaitSize "$expected" "$what"
    awaitOnScreen "$what"
    if [[ $refused == - ]]; then
        ! grep -q SDL12COMPAT_WINDOW_SCALING "$work/game.log" || fail "$what: $(cat "$work/game.log")"
    else
        grep -q "SDL12COMPAT_WINDOW_SCALING=$refused .*using $expected" "$work/game.log" ||
            fail "$what: the refusal does not say what was asked and what is used"
    fi
    scale=$((${expected%x*} * 100 / 800))
    quitAt "$scale" 0 0 "$what"
    stopWindowManager
    stopXvfb
done <<'SIZES'
1920x1080 - 1200x900 -
2560x1440 - 1600x1200 -
3840x2160 - 2400x1800 -
1024x600 - 712x534 -
640x480 - 552x414 -
2560x1440 1 800x600 -
1920x1080 1.5 1200x900 -
2560x1440 1.25 1000x750 -
1920x1080 2.5 1200x900 2.5
1920x1080 1e9 1200x900 1e9
1920x1080 inf 1200x900 inf
1920x1080 nan 1200x900 nan
1920x1080 0.01 1200x900 0.01
1920x1080 1000 1200x900 1000
640x480 1 552x414 1
SIZES

# Full screen on 2560 x 1440: the 800 x 600 picture scaled by 2.4 to the
# full height, 320 pixels of bar on either side.
startXvfb 2560x1440
startWindowManager
launchGame "$work/run" t
awaitSize 1600x1200 "before full screen"
sleep 1  # the tiles fly in
xdotool key --window "$window" F11
awaitSize 2560x1440 "F11"
clickAt 645 15 240 320 0  # solve
missedShown() {
    local colour
    # The middle of apt's first box, a missed answer once solved.
    xwd -silent -id "$window" | $convert xwd:- "$work/fullscreen.png"
    colour=$($convert "$work/fullscreen.png" -format "%[fx:int(255*p{521,976}.r+.5)],%[fx:int(255*p{521,976}.g+.5)],%[fx:int(255*p{521,976}.b+.5)]" info:)
    local IFS=,
    read -r r g b <<<"$colour"
    # (124, 132, 200) on the 16-bit screen, within rounding
    (( r >= 118 && r <= 130 && g >= 128 && g <= 140 && b >= 198 && b <= 212 )) ||
        { problem="solve in full screen: apt's box is $colour"; return 1; }
}
for _ in $(seq 20); do
    missedShown && break
    sleep 0.25
done
missedShown || fail "$problem"
bar=$($convert "$work/fullscreen.png" -format "%[fx:int(255*p{100,700}.r+.5)],%[fx:int(255*p{2460,700}.r+.5)]" info:)
[[ $bar == "0,0" ]] || fail "full screen: the bars beside the picture are $bar, not black"
xdotool key --window "$window" F11
awaitSize 1600x1200 "F11 again"
# The other common key does the same.
xdotool key --window "$window" alt+Return
awaitSize 2560x1440 "Alt+Return"
xdotool key --window "$window" alt+Return
awaitSize 1600x1200 "Alt+Return again"
quitAt 200 0 0 "back in the window"

echo "19 passed, 0 failed"
