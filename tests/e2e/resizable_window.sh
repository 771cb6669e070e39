#!/usr/bin/env bash
# Any size the player gives the window, under a window manager: dragged to
# another shape or maximised, the picture fills it with its shape kept and
# a click lands on the button drawn under it; F11 twice gives the window
# back as it was; the size the player gave it is there again at the next
# start, and a screen that shrinks or grows while the game runs gets the
# window fitted again. Without a window manager F11 covers the screen with
# the window and gives it back.
#
# usage: resizable_window.sh GAME SOURCE_DIR
set -euo pipefail

game=$1
source=$2

work=$(mktemp -d /tmp/wordtanglery-e2e-XXXXXX)
keepEvidence() { [[ -z ${WT_E2E_SHOTS:-} ]] || cp "$work"/*.png "$WT_E2E_SHOTS"/ 2>/dev/null; }
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

# The one-seed game: apt is the second answer; its first box is at
# (84, 407) of the picture.
oneGameRun "$source"

export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0
unset SDL12COMPAT_WINDOW_SCALING

# Where the picture is in the window now: its scale (a decimal) and corner,
# centred with bars where the window's shape differs.
picture() {
    read -r pictureScale pictureLeft pictureTop < <(size | awk -Fx '{
        s = $1 / 800; if ($2 / 600 < s) s = $2 / 600
        printf "%.5f %d %d\n", s, ($1 - 800 * s) / 2, ($2 - 600 * s) / 2 }')
}
at() {  # at X Y: the window's point for the picture's point
    awk -v x="$1" -v y="$2" -v s="$pictureScale" -v l="$pictureLeft" -v t="$pictureTop" \
        'BEGIN { printf "%d %d\n", l + x * s + 0.5, t + y * s + 0.5 }'
}
clickPicture() {  # clickPicture X Y
    picture
    local point
    read -r -a point < <(at "$1" "$2")
    xdotool mousemove --window "$window" "${point[0]}" "${point[1]}" click 1
}

# Solve shows apt's boxes in the missed colour, (124, 132, 200); the bars
# stay black.
solvedShown() {
    local point colour
    picture
    read -r -a point < <(at 84 407)
    colour=$(pixel "$1" "${point[0]}" "${point[1]}")
    near "$colour" 124 132 200 || { problem="$1: apt's box at ${point[*]} is $colour, not solved"; return 1; }
}
solveLands() {  # solveLands WHAT
    sleep 0.5
    clickPicture 645 15
    settle "$1" solvedShown
}
newGame() {  # New puts the boxes back to their unsolved colour
    clickPicture 701 15
    sleep 1
}
quitLands() {  # quitLands WHAT
    clickPicture 771 15
    awaitGameEnd 20 || fail "$1: the quit button did not end the game"
    [[ $gameStatus -eq 0 ]] || fail "$1: exit status $gameStatus"
}
# The window's frame position, for a double click on its title bar.
titleBar() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } END { printf "%d %d\n", x + w / 2, y - 8 }'
}

# A 3840 x 2160 screen can be set to smaller modes while the game runs.
startXvfb 3840x2160
startWindowManager
addMode() { xrandr --newmode "$1" 0 "${1%x*}" "${1%x*}" "${1%x*}" "${1%x*}" "${1#*x}" "${1#*x}" "${1#*x}" "${1#*x}" 2>/dev/null || true; xrandr --addmode screen "$1"; }
setScreen() { xrandr --output screen --mode "$1" --fb "$1"; }
for mode in 1920x1080 1024x600; do addMode "$mode"; done
setScreen 1920x1080

launchGame "$work/run" t
awaitSize 1200x900 "first start on 1920x1080"

# At 1.5 each second's clock is drawn into the window alone; the picture
# it leaves is the one a whole redraw (a resize away and back) draws.
sameAsWhole=
for _ in 1 2 3; do
    shot before-tick
    for _ in $(seq 30); do
        shot ticked
        (($(differs before-tick ticked 1200x900+0+0) > 0)) && break
        sleep 0.05
    done
    xdotool windowsize "$window" 1000 750
    awaitSize 1000x750 "resized away"
    xdotool windowsize "$window" 1200 900
    awaitSize 1200x900 "resized back"
    sleep 0.2
    shot whole
    # Within one second unless the clock moved on meanwhile: then again.
    (($(differs ticked whole 1200x900+0+0) == 0)) && { sameAsWhole=1; break; }
done
[[ -n $sameAsWhole ]] || fail "the clock's second drawn alone differs from the whole picture redrawn"

# Dragged to another shape: bars above and below.
xdotool windowsize "$window" 1000 900
awaitSize 1000x900 "resized"
solveLands resized
shot resized
[[ $(pixel resized 500 20) == 0,0,0 ]] || fail "resized: the bar above the picture is $(pixel resized 500 20)"
newGame

# Maximised by the title bar, then full screen and back: maximised again.
read -r -a bar < <(titleBar)
xdotool mousemove "${bar[0]}" "${bar[1]}" click --repeat 2 --delay 80 1
for _ in $(seq 50); do xprop -id "$window" _NET_WM_STATE | grep -q MAXIMIZED_HORZ && break; sleep 0.1; done
xprop -id "$window" _NET_WM_STATE | grep -q MAXIMIZED_HORZ || fail "the title bar's double click did not maximise"
maximised=$(size)
solveLands maximised
newGame
xdotool key --window "$window" F11
awaitSize 1920x1080 "F11 from maximised"
xdotool key --window "$window" F11
awaitSize "$maximised" "F11 again: maximised as before"
xprop -id "$window" _NET_WM_STATE | grep -q MAXIMIZED_HORZ || fail "F11 twice: no longer maximised"
# Back to the size the player gave it, and F11 twice keeps that too.
read -r -a bar < <(titleBar)
xdotool mousemove "${bar[0]}" "${bar[1]}" click --repeat 2 --delay 80 1
awaitSize 1000x900 "unmaximised"
xdotool key --window "$window" F11
awaitSize 1920x1080 "F11 from the player's size"
xdotool key --window "$window" F11
awaitSize 1000x900 "F11 again: the player's size"
quitLands "the player's size"

# The next start opens at that size; a click lands there at once.
[[ $(cat "$XDG_CONFIG_HOME/wordtanglery/window-size") == 1000x900 ]] ||
    fail "the kept size is $(cat "$XDG_CONFIG_HOME/wordtanglery/window-size" 2>&1)"
launchGame "$work/run" t
awaitSize 1000x900 "restarted"
solveLands restarted
quitLands restarted

# A kept size that no longer fits is not used.
echo 2400x1800 >"$XDG_CONFIG_HOME/wordtanglery/window-size"
launchGame "$work/run" t
awaitSize 1200x900 "a kept size larger than the screen"
quitLands "a kept size larger than the screen"

# The screen changes size while the game runs: the window follows.
rm -f "$XDG_CONFIG_HOME/wordtanglery/window-size"
launchGame "$work/run" t
awaitSize 1200x900 "before the screen changes"
setScreen 1024x600
awaitSize 712x534 "the screen shrunk to 1024x600"
awaitOnScreen "the screen shrunk to 1024x600"
solveLands "the screen shrunk"
newGame
setScreen 3840x2160
awaitSize 2400x1800 "the screen grown to 3840x2160"
awaitOnScreen "the screen grown to 3840x2160"
solveLands "the screen grown"
quitLands "the screen grown"
stopWindowManager

# No window manager: F11 covers the screen with the window and gives it back.
setScreen 1920x1080
launchGame "$work/run" t
awaitSize 1200x900 "no window manager"
xdotool key --window "$window" F11
awaitSize 1920x1080 "F11 without a window manager"
solveLands "full screen without a window manager"
shot bare
[[ $(pixel bare 100 540) == 0,0,0 ]] || fail "full screen without a window manager: the bar is $(pixel bare 100 540)"
newGame
xdotool key --window "$window" F11
awaitSize 1200x900 "F11 again without a window manager"
solveLands "back in the window without a window manager"
quitLands "without a window manager"

echo "14 passed, 0 failed"
