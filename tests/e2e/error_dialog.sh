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
xvfbPid=
gamePid=
cleanup() {
    [[ -n $gamePid ]] && kill -9 "$gamePid" 2>/dev/null || true
    [[ -n $xvfbPid ]] && kill "$xvfbPid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [[ -f $work/game.log ]] && sed 's/^/game: /' "$work/game.log" >&2
    exit 1
}

# A data tree without any word list: the first start-up failure.
mkdir -p "$work/run/i18n"
# And one whose list gives no game: the failure comes once SDL is up.
mkdir -p "$work/noseed/i18n/t"
echo cat >"$work/noseed/i18n/t/wordlist.txt"
ln -s "$(dirname "$0")/../../data/audio" "$work/noseed/audio"
export ASAN_OPTIONS=detect_leaks=0 LANG=C

Xvfb -displayfd 3 -screen 0 800x600x24 -noreset -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfbPid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

# With a display that could show the dialog, the dummy driver still says
# nobody is there to close it.
(cd "$work/run" && SDL_VIDEODRIVER=dummy exec timeout -k 2 10 "$game") >"$work/game.log" 2>&1 && status=0 || status=$?
[[ $status -eq 1 ]] || fail "with the dummy driver: status $status, not 1 at once"
grep -q "failed to open word list file" "$work/game.log" || fail "no message on standard error"
unset SDL_VIDEODRIVER

dialogWindow() {
    for _ in $(seq 150); do
        local id
        id=$(xwininfo -root -children 2>/dev/null | awk '/"Wordtanglery"/ { print $1; exit }')
        [[ -n $id ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# closeWith "how" COMMAND...: starts the failing game, checks that it waits on
# its dialog, closes the dialog with COMMAND (given the window id last).
closeWith() {
    local how=$1
    shift
    (cd "$work/run" && exec timeout -k 2 60 "$game") >"$work/game.log" 2>&1 &
    gamePid=$!
    local window
    window=$(dialogWindow) || fail "$how: no dialog window"
    sleep 1
    kill -0 "$gamePid" 2>/dev/null || fail "$how: the game did not wait for the dialog"
    "$@" "$window" || fail "$how: could not close the dialog"
    local status=0
    for _ in $(seq 100); do kill -0 "$gamePid" 2>/dev/null || break; sleep 0.1; done
    wait "$gamePid" || status=$?
    gamePid=
    [[ $status -eq 1 ]] || fail "$how: status $status, not 1"
    grep -q "failed to open word list file" "$work/game.log" || fail "$how: no message on standard error"
}

pressReturn() { xdotool key --window "$1" Return; }
closeWith "Return" pressReturn
closeWith "close button" "$closeWindow"

# Stopped while its dialog waits, the game ends and leaves no window behind
# (SDL2 shows the dialog from a child that holds the game's window too).
(cd "$work/noseed" && SDL_AUDIODRIVER=dummy exec timeout -k 2 60 "$game" t) >"$work/game.log" 2>&1 &
gamePid=$!
for _ in $(seq 150); do
    [[ $(xwininfo -root -children | grep -c '"Wordtanglery"') -eq 2 ]] && break
    sleep 0.1
done
[[ $(xwininfo -root -children | grep -c '"Wordtanglery"') -eq 2 ]] || fail "no game window and dialog"
grep -q "cannot pick a seed word" "$work/game.log" || fail "the dialog shows another failure"
kill -TERM "$gamePid"
status=0
wait "$gamePid" || status=$?
gamePid=
[[ $status -eq 1 ]] || fail "stopped during its dialog: status $status, not 1"
for _ in $(seq 20); do
    xwininfo -root -children | grep -q '"Wordtanglery"' || break
    sleep 0.1
done
xwininfo -root -children | grep -q '"Wordtanglery"' && fail "a window outlived the stopped game"
echo "dialog waits for the player, dummy driver does not"
