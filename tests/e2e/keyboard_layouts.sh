#!/usr/bin/env bash
# Real keys of a German and a French keyboard in a real X window: the word
# lists spell ä as ae, ß as ss, é, è and ç as e, e and c, and those keys
# type the letters in their place. Each game's list has one seven-letter
# word that needs them (maessig, faconne); it is typed with the keys of
# the layout and found, so its tiles go back up.
#
# usage: keyboard_layouts.sh GAME SOURCE_DIR
set -euo pipefail

game=$1
source=$2

work=$(mktemp -d /tmp/wordtanglery-layouts-XXXXXX)
# WT_E2E_SHOTS=DIR keeps the screenshots for a look.
keepEvidence() { [[ -z ${WT_E2E_SHOTS:-} ]] || cp "$work"/*.png "$WT_E2E_SHOTS"/ 2>/dev/null; }
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
. "$(dirname "${BASH_SOURCE[0]}")/x_pictures.sh"

startXvfb

export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0
# A desktop's locale; the game skips its Compose table, so a dead key
# types nothing and the letter after it its plain self.
export LANG=C.UTF-8

# downTiles N SHOT: the answer row holds tiles in its first N slots only.
downTiles() {
    local i
    for i in 0 1 2 3 4 5 6; do
        if ((i < $1)); then
            slot "$2" $ANSWER_Y $i tile "$what" || return 1
        else
            slot "$2" $ANSWER_Y $i empty "$what" || return 1
        fi
    done
}
dealt() {
    local i
    for i in 0 1 2 3 4 5 6; do slot "$1" $SHUFFLE_Y $i tile "tiles flown in" || return 1; done
    downTiles 0 "$1"
}
noneDown() { downTiles 0 "$1"; }
twoDown() { downTiles 2 "$1"; }
fourDown() { downTiles 4 "$1"; }
oneDown() { downTiles 1 "$1"; }
allDown() { downTiles 7 "$1"; }

# playLayout LAYOUT FIXTURE: a game of that fixture's list in language "t",
# with the X server's keyboard set to LAYOUT.
playLayout() {
    rm -rf "$work/run"
    oneGameRun "$source" "$2"
    setxkbmap "$1" || fail "setxkbmap $1"
    launchGame "$work/run" t
    what="$1: a new game"
    settle "$1-dealt" dealt
}

# Found: the word's tiles go back up. A word the list lacks would stay down.
found() {
    what="$1: after Return"
    key Return
    settle "$1-found" noneDown
}

quit() {
    xdotool mousemove --window "$window" 771 15 click 1
    awaitGameEnd 10 || fail "$1: the quit button did not end the game"
    [[ $gameStatus -eq 0 ]] || fail "$1: exit status $gameStatus"
}

playLayout de umlauts
what="de: a-umlaut typed"
key adiaeresis
settle de-ae twoDown
# Shift+sharp-s types a question mark, no letter: it opens help, which a
# key closes without typing, and the guess is as it was.
what="de: Shift+sharp-s (a question mark) typed"
key question
settle de-help panelShown
key space
settle de-question twoDown
what="de: sharp s typed"
key ssharp
settle de-ss fourDown
key Escape
what="de: Escape"
settle de-cleared noneDown
what="de: m, Shift+a-umlaut, sharp s, i, g typed"
key m Adiaeresis ssharp i g
settle de-all allDown
found de
quit de

playLayout fr accents
what="fr: e-acute typed (the 2 key)"
key eacute
settle fr-e oneDown
key Escape
settle fr-cleared noneDown
what="fr: f a c-cedilla o n n e-grave typed"
key f a ccedilla o n n egrave
settle fr-all allDown
found fr
quit fr

echo "2 passed, 0 failed"
