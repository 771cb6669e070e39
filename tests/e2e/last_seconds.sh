#!/usr/bin/env bash
# The last ten seconds seen in a real window: the game's own loop, its
# first game's clock moved on to 12 seconds left (by wt_last_seconds_game:
# the game clock is monotonic, and nothing moves that clock for one
# process). Screenshots over the game's end show the clock's face lit red
# in beats, never before the last ten seconds nor after the end, and
# nothing else on screen changing as it lights and goes dark.
#
# usage: last_seconds.sh GAME LAST_SECONDS_GAME SOURCE_DIR (GAME is not run)
set -euo pipefail

game=$2
source=$3

work=$(mktemp -d /tmp/wordtanglery-lastseconds-XXXXXX)
# WT_E2E_SHOTS=DIR keeps the screenshots for a look.
keepEvidence() { [[ -z ${WT_E2E_SHOTS:-} ]] || cp "$work"/*.png "$WT_E2E_SHOTS"/ 2>/dev/null; }
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

oneGameRun "$source"
startXvfb
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LANG=C.UTF-8
export ASAN_OPTIONS=detect_leaks=0

# The clock's ground at the top of its colon cell: the panel's dark blue,
# or red while lit.
lit() {
    local IFS=,
    read -r r g b <<<"$(pixel "$1" 728 37)"
    (( r > 160 && g < 90 && b < 90 ))
}
# Pixels that differ between two shots outside the clock's 90 x 32 area.
differsOutsideClock() {
    $convert "$work/$1.png" "$work/$2.png" -fill black -draw 'rectangle 690,35 779,66' \
        -compose difference -composite -colorspace Gray -threshold 1% \
        -format "%[fx:int(mean*w*h+.5)]" info:
}

launchGame "$work/run" 12
# Shots for 15 s: past the ten lit seconds and the end.
states=()
end=$((SECONDS + 15))
n=0
while ((SECONDS < end)); do
    n=$((n + 1))
    shot "s$n"
    if lit "s$n"; then states+=(1); else states+=(0); fi
done
echo "clock lit in shots 1-$n: ${states[*]}"

[[ ${states[0]} == 0 ]] || fail "the clock was lit with more than ten seconds left"
[[ ${states[-1]} == 0 && ${states[-2]} == 0 ]] || fail "the clock is still lit after the game's end"
beats=0
for i in $(seq 2 "$n"); do
    if [[ ${states[$((i - 1))]} == 1 && ${states[$((i - 2))]} == 0 ]]; then
        beats=$((beats + 1))
        # As it lights, only the clock changes.
        (( $(differsOutsideClock "s$((i - 1))" "s$i") == 0 )) ||
            fail "lighting the clock changed the screen outside it (shots $((i - 1)), $i)"
    fi
done
((beats >= 5)) || fail "the clock lit $beats times in the last ten seconds, not with each second"
echo "the clock lit $beats times in $n shots"

xdotool mousemove --window "$window" 771 15 click 1
awaitGameEnd 10 || fail "the quit button did not end the game"
echo "1 passed, 0 failed"
