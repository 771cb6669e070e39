#!/usr/bin/env bash
# Help in a real window, in every shipped language: F1 and the key that
# types '?' (Shift and slash on a US layout, Shift and ß on a German one)
# open it in the language's own words, over the letters and the grid
# whatever they show; a key or a click closes it and does nothing else,
# and the clock stands while it is open. The pause panel and the banner at
# the end of a game speak each language too.
#
# usage: help_window.sh GAME SOURCE_DIR
set -euo pipefail

game=$1
source=$2

work=$(mktemp -d /tmp/wordtanglery-e2e-XXXXXX)
keepEvidence() { [[ -z ${WT_E2E_SHOTS:-} ]] || cp "$work"/*.png "$WT_E2E_SHOTS"/ 2>/dev/null; }
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
. "$(dirname "${BASH_SOURCE[0]}")/x_pictures.sh"

# Each shipped language with its art, buttons and texts, playing the
# one-seed word list ("painter").
mkdir -p "$work/run/i18n"
ln -s "$source/data/audio" "$work/run/audio"
languages=()
for dir in "$source"/data/i18n/*/; do
    lang=$(basename "$dir")
    languages+=("$lang")
    mkdir -p "$work/run/i18n/$lang"
    cp "$source/tests/fixtures/onegame/wordlist.txt" "$dir/config.ini" "$dir/texts.ini" "$work/run/i18n/$lang/"
    ln -s "$dir/images" "$work/run/i18n/$lang/images"
done
((${#languages[@]} >= 6)) || fail "only ${#languages[@]} languages under data/i18n"

startXvfb
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0
export LANG=C.UTF-8

passes=0
ok() { passes=$((passes + 1)); }

# The end-of-game banner over the answer row: its dark ground between the
# rows, where the game shows its blue background.
END_BANNER=574x150+80+203
endShown() {
    local colour
    colour=$(pixel "$1" 85 215)
    near "$colour" 8 20 41 || { problem="$1: no end banner ($colour)"; return 1; }
}

quitGame() {
    click 771 15  # Quit, in every language's art
    awaitGameEnd 10 || fail "$1: the quit button did not end the game"
    [[ $gameStatus -eq 0 ]] || fail "$1: exit status $gameStatus"
}

for lang in "${languages[@]}"; do
    if [[ $lang == de ]]; then setxkbmap de; else setxkbmap us; fi
    launchGame "$work/run" "$lang"
    settle "$lang-game" tilesRest
    key F1
    settle "$lang-help" panelShown && ok
    # The key that closes help types nothing: e is a letter of the seed.
    key e
    sleep 0.5
    settle "$lang-closed" tilesRest && ok
    key question
    settle "$lang-asked" panelShown
    (($(panelDiffers "$lang-help" "$lang-asked") == 0)) || fail "$lang: ? shows another help than F1"
    ok
    # A click closes it too, and the tile clicked stays where it is.
    click 120 150
    sleep 0.5
    settle "$lang-clicked" tilesRest && ok

    if [[ $lang == "${languages[0]}" ]]; then
        # The clock stands while help is open, and runs again once it closes.
        key F1
        settle clock-help panelShown
        # The second that had begun as help opened may still be painted in
        # the next frames; from then on the clock stands.
        sleep 1.5
        shot clock-help
        sleep 2.2
        shot clock-help-later
        (($(clockDiffers clock-help clock-help-later) == 0)) || fail "the clock ran while help was open"
        ok
        key Escape
        settle clock-closed tilesRest
        sleep 1.3
        shot clock-running
        (($(clockDiffers clock-closed clock-running) > 0)) || fail "the clock stood still after help closed"
        ok

        # Whatever lies under it, help looks the same: shuffled tiles, a
        # guess down, a word found are all hidden.
        key space a n t Return p a
        sleep 1
        shot changed
        (($(panelDiffers "$lang-game" changed) > 0)) || fail "the tiles and the grid did not change"
        key F1
        settle changed-help panelShown
        (($(panelDiffers "$lang-help" changed-help) == 0)) || fail "what is under help shows through it"
        ok
        key Escape
    fi

    # The pause panel and the end-of-game banner, in the language's words.
    key Pause
    settle "$lang-paused" panelShown && ok
    key Pause
    settle "$lang-resumed" panelGone && ok
    solve=$(awk '$1 == "solve" && $2 == "=" { print int($3 + $5 / 2), int($4 + $6 / 2) }' "$work/run/i18n/$lang/config.ini")
    click $solve
    settle "$lang-ended" endShown && ok
    quitGame "$lang"
done

# Each language's help, pause and banner are its own: none shows the
# British English words (American English says the same in the same words).
for lang in "${languages[@]}"; do
    [[ $lang == en_* ]] && continue
    (($(panelDiffers en_GB-help "$lang-help") > 1000)) || fail "$lang: the help is not in its language"
    (($(panelDiffers en_GB-paused "$lang-paused") > 200)) || fail "$lang: the pause is not in its language"
    (($(differs en_GB-ended "$lang-ended" "$END_BANNER") > 500)) || fail "$lang: the banner is not in its language"
    ok
done

echo "$passes passed, 0 failed"
