#!/usr/bin/env bash
# A start-up failure seen from a desktop: the message waits in a dialog
# titled "Wordtanglery" until the player closes it (Return, or the window's
# close button), then the game ends with status 1. Where nobody could answer
# (the dummy video driver), it ends at once.
#
# usage: error_dialog.sh GAME CLOSE_WINDOW_TOOL
set -euo pipefail

game=$1
closeWindow=$2
work=$(mktemp -d /tmp/wordtanglery-dialog-XXXXXX)
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

# A data tree without the chosen language's word list: the first start-up
# failure.
mkdir -p "$work/run/i18n/t"
echo cat >"$work/run/i18n/t/wordlist.txt"
# And one whose list gives no game: the failure comes once SDL is up.
mkdir -p "$work/noseed/i18n/t"
echo cat >"$work/noseed/i18n/t/wordlist.txt"
ln -s "$(cd "$(dirname "$0")/../.." && pwd)/data/audio" "$work/noseed/audio"
export ASAN_OPTIONS=detect_leaks=0 LANG=C SDL_AUDIODRIVER=dummy

startXvfb

# With a display that could show the dialog, the dummy driver still says
# nobody is there to close it.
(cd "$work/run" && SDL_VIDEODRIVER=dummy exec timeout -k 2 10 "$game") >"$work/game.log" 2>&1 &&
    status=0 || status=$?
[[ $status -eq 1 ]] || fail "with the dummy driver: status $status, not 1 at once"
grep -q "failed to open word list file" "$work/game.log" || fail "no message on standard error"
unset SDL_VIDEODRIVER

windowsNamed() { xwininfo -root -children 2>/dev/null | grep -c '"Wordtanglery"' || true; }

# startFailing DIR ARGUMENTS...: starts the game and waits until it shows
# WINDOWS windows named Wordtanglery (the dialog, with or without the game's).
startFailing() {
    local windows=$1 dir=$2
    shift 2
    (cd "$dir" && exec "$game" "$@") >"$work/game.log" 2>&1 &
    gamePid=$!
    for _ in $(seq 150); do
        [[ $(windowsNamed) -eq $windows ]] && return 0
        sleep 0.1
    done
    fail "no dialog window"
}

dialogWindow() { xwininfo -root -children | awk '/"Wordtanglery"/ { print $1; exit }'; }

# closeWith "how" COMMAND...: the failing game waits on its dialog until
# COMMAND (given the window id last) closes it, then ends with status 1.
closeWith() {
    local how=$1
    shift
    startFailing 1 "$work/run"
    sleep 1
    kill -0 "$gamePid" 2>/dev/null || fail "$how: the game did not wait for the dialog"
    "$@" "$(dialogWindow)" || fail "$how: could not close the dialog"
    awaitGameEnd 10 || fail "$how: the game still runs after its dialog closed"
    [[ $gameStatus -eq 1 ]] || fail "$how: status $gameStatus, not 1"
    grep -q "failed to open word list file" "$work/game.log" || fail "$how: no message on standard error"
}

pressReturn() { xdotool key --window "$1" Return; }
closeWith "Return" pressReturn
closeWith "close button" "$closeWindow"

# A long message, with a deep path in it, is wrapped to fit the screen
# (unwrapped, this one made a dialog over 2,000 pixels wide), and standard
# error still has it whole on one line.
deep=$work/deep
for n in $(seq 12); do deep+=/a-rather-long-directory-name-$n; done
mkdir -p "$deep"
startFailing 1 "$deep"
read -r left width < <(xwininfo -id "$(dialogWindow)" |
    awk '/Absolute upper-left X/ { x = $NF } /Width/ { w = $NF } END { print x, w }')
((width <= 800 && left >= 0 && left + width <= 800)) ||
    fail "the dialog of a long message is $width pixels wide from x $left, off an 800-pixel screen"
grep -qF "cannot find the game's data: no i18n/*/wordlist.txt in $deep or in " "$work/game.log" ||
    fail "standard error lacks the whole message on one line"
pressReturn "$(dialogWindow)"
awaitGameEnd 10 || fail "the game still runs after its long message's dialog closed"
[[ $gameStatus -eq 1 ]] || fail "after the long message: status $gameStatus, not 1"

# Stopped while its dialog waits, the game ends and leaves no window behind
# (SDL2 shows the dialog from a child that holds the game's window too).
startFailing 2 "$work/noseed" t
grep -q "cannot pick a seed word" "$work/game.log" || fail "the dialog shows another failure"
kill -TERM "$gamePid"
awaitGameEnd 5 || fail "stopped during its dialog, the game still runs"
[[ $gameStatus -eq 1 ]] || fail "stopped during its dialog: status $gameStatus, not 1"
for _ in $(seq 20); do
    [[ $(windowsNamed) -eq 0 ]] && break
    sleep 0.1
done
[[ $(windowsNamed) -eq 0 ]] || fail "a window outlived the stopped game"
echo "the dialog waits for the player; the dummy driver and a stop do not"
