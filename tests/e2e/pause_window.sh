#!/usr/bin/env bash
# Pause in a real window under a window manager, as on a desktop: the Pause
# key and Ctrl+P pause and resume (P alone types its letter), and so does
# nothing but the player once the window lost the keyboard or was
# minimised. The panel hides the letters and the grid; while it shows no
# key or button of the game acts, and the key or click that resumes does
# nothing else; F1 opens help over it, full screen still switches, Quit
# quits. The clock does not count the time paused.
#
# usage: pause_window.sh GAME SOURCE_DIR
set -euo pipefail

game=$1
source=$2

work=$(mktemp -d /tmp/wordtanglery-e2e-XXXXXX)
otherPid=
keepEvidence() {
    [[ -n $otherPid ]] && kill "$otherPid" 2>/dev/null
    [[ -z ${WT_E2E_SHOTS:-} ]] || cp "$work"/*.png "$WT_E2E_SHOTS"/ 2>/dev/null
}
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
. "$(dirname "${BASH_SOURCE[0]}")/x_pictures.sh"

oneGameRun "$source"
# Larger than the window, which stays 800 x 600, so full screen shows.
startXvfb 1024x768
startWindowManager
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0
unset SDL12COMPAT_WINDOW_SCALING

passes=0
ok() { passes=$((passes + 1)); }


clickButton() {
    local x y
    read -r x y < <(buttonCentre "$1")
    click "$x" "$y"
}

launchGame "$work/run" t
settle start tilesRest

# The Pause key: the panel says so, and is no help.
key Pause
settle paused panelShown
key F1
settle help panelShown
(($(panelDiffers paused help) > 1000)) || fail "the pause panel looks like help"
# Help closes back to the pause, which a key then ends.
key Escape
sleep 0.3
shot paused-again
(($(panelDiffers paused paused-again) == 0)) || fail "closing help opened over a pause ended the pause"
key Pause
settle resumed tilesRest
ok

# Ctrl+P both ways; P alone types p.
key ctrl+p
settle ctrl-paused panelShown
(($(panelDiffers paused ctrl-paused) == 0)) || fail "Ctrl+P shows another panel"
key ctrl+p
settle ctrl-resumed tilesRest
key p
sleep 0.5
shot p-typed
slot p-typed 243 0 tile "P alone" || fail "$problem"
key Escape
settle cleared tilesRest
ok

# While paused, no key or button of the game acts, and what resumes does
# nothing else: with a guess down, the rows and the grid are as before.
key a n t
sleep 1
shot guess
while read -r what how; do
    key Pause
    settle "paused-$what" panelShown
    (($(panelDiffers paused "paused-$what") == 0)) || fail "$what: the guess shows through the pause"
    case $how in
        key) key "$what" ;;
        button) clickButton "$what" ;;
        tile) click 370 150 ;;
    esac
    sleep 0.6
    shot "after-$what"
    (($(panelDiffers guess "after-$what") == 0)) || fail "$what acted while the game was paused"
done <<'INPUTS'
e key
Return key
KP_Enter key
space key
Escape key
BackSpace key
upper-tile tile
solve button
new button
shuffle button
enter button
clear button
INPUTS
ok

# Losing the keyboard to another window pauses; coming back does not resume.
xdotool windowactivate --sync "$window"
sleep 0.5
shot focused
panelGone focused || fail "taking the keyboard paused the game: $problem"
# xlogo takes the keyboard when activated (xeyes declines it).
xlogo -name wordtanglery-other >/dev/null 2>&1 &
otherPid=$!
for _ in $(seq 50); do
    other=$(xdotool search --classname '^wordtanglery-other$' 2>/dev/null | head -1) || true
    [[ -n $other ]] && break
    sleep 0.1
done
[[ -n $other ]] || fail "no other window to give the keyboard to"
xdotool windowactivate --sync "$other"
sleep 0.5
xdotool windowactivate --sync "$window"
settle unfocused panelShown
click 400 360
settle refocused panelGone
kill "$otherPid"
otherPid=
ok

# Minimised: paused when shown again.
xdotool windowminimize --sync "$window"
sleep 0.5
xdotool windowactivate "$window"
# Shown again once openbox has played its animation, which moves the window
# off the screen for a moment.
for _ in $(seq 50); do
    xwd -silent -id "$window" >/dev/null 2>&1 && break
    sleep 0.1
done
settle minimised panelShown
click 400 360
settle restored panelGone
ok

# Full screen switches while either panel shows, and the panel stays.
key Pause
settle full-paused panelShown
key F11
awaitSize 1024x768 "F11 while paused"
key F11
awaitSize 800x600 "F11 again while paused"
key alt+Return
awaitSize 1024x768 "Alt+Return while paused"
key alt+Return
awaitSize 800x600 "Alt+Return again while paused"
settle still-paused panelShown
key F1
settle full-help panelShown
key F11
awaitSize 1024x768 "F11 under help"
key alt+Return
awaitSize 800x600 "Alt+Return under help"
sleep 0.3
shot still-help
(($(panelDiffers full-help still-help) == 0)) || fail "switching full screen closed help"
key Escape
settle full-paused-again panelShown
(($(panelDiffers paused full-paused-again) == 0)) || fail "help over the pause did not close back to it"
ok

# Time paused never counts. A first game shows each second's clock picture
# in turn; in a second game, paused for four seconds right as one of them
# shows, the clock then shows the next or the one after, not four on. The
# pause starts at whichever of them the second game is seen showing first,
# as a slow screenshot under load may miss any one second.
click 400 360
settle before-new panelGone
clickButton new
pictures=()
end=$((SECONDS + 8))
while ((SECONDS < end)); do
    shot counting
    picture=$(clockPicture counting)
    [[ ${#pictures[@]} -gt 0 && ${pictures[-1]} == "$picture" ]] || pictures+=("$picture")
    sleep 0.15
done
((${#pictures[@]} >= 7)) || fail "the clock showed ${#pictures[@]} values in 8 s"
clickButton new
mark=-1
for _ in $(seq 100); do
    shot waiting
    picture=$(clockPicture waiting)
    for ((i = 1; i < ${#pictures[@]} - 3; i++)); do
        [[ ${pictures[$i]} == "$picture" ]] && { mark=$i; break; }
    done
    ((mark >= 0)) && break
    sleep 0.05
done
((mark >= 0)) || fail "the second game's clock never showed one of the first's values"
key Pause
sleep 4
key Pause
sleep 1.2
shot played
picture=$(clockPicture played)
index=-1
for i in "${!pictures[@]}"; do [[ ${pictures[$i]} == "$picture" ]] && index=$i; done
((index == mark + 1 || index == mark + 2)) ||
    fail "after a pause of 4 s from value $mark the clock showed value $index of the first game's, not $((mark + 1)) or $((mark + 2))"
ok

# Quit quits from under the pause.
key Pause
settle quit-paused panelShown
click 771 15
awaitGameEnd 10 || fail "the quit button did not end a paused game"
[[ $gameStatus -eq 0 ]] || fail "quit while paused: exit status $gameStatus"
ok

echo "$passes passed, 0 failed"
