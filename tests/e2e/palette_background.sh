#!/usr/bin/env bash
# A background saved with a palette and no exact magenta, in a real window:
# every pixel of it shows in its own colour, labels included, and nothing
# of the screen's earlier memory shows through. Tiles, panels and the grid
# are masked out; the rest of the window must match the image.
#
# usage: palette_background.sh GAME SOURCE_DIR
set -euo pipefail

game=$1
source=$2
convert=/usr/bin/convert
compare=/usr/bin/compare

work=$(mktemp -d /tmp/wordtanglery-palette-XXXXXX)
keepEvidence() { [[ -z ${WT_E2E_SHOTS:-} ]] || cp "$work"/*.png "$WT_E2E_SHOTS"/ 2>/dev/null; }
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

mkdir -p "$work/run/i18n/t/images"
ln -s "$source/data/audio" "$work/run/audio"
cp "$source/tests/fixtures/onegame/wordlist.txt" "$work/run/i18n/t/"
for bank in letterBank numberBank smallLetterBank; do
    ln -s "$source/data/i18n/en_GB/images/$bank.bmp" "$work/run/i18n/t/images/"
done
background=$work/run/i18n/t/images/background.bmp
$convert "$source/data/i18n/en_GB/images/background.bmp" -colors 32 -type Palette "BMP3:$background"
$convert "$background" -format %c histogram:info: | grep -qi '#FF00FF' &&
    fail "the palette image holds exact magenta"

startXvfb
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 LANG=C
launchGame "$work/run" t
sleep 2  # the tiles have flown in

# What the game draws over the background: the shuffle row's tiles, the
# clock and score panels, the answer grid.
mask=(-fill black -draw "rectangle 80,107 651,196" -draw "rectangle 690,35 779,98"
      -draw "rectangle 0,380 799,599")
xwd -silent -id "$window" | $convert xwd:- "$work/window.png" || fail "no screenshot"
$convert "$work/window.png" "${mask[@]}" "$work/window-masked.png"
$convert "$background" "${mask[@]}" "$work/image-masked.png"
# The 16-bit screen rounds each channel to 5 or 6 bits.
differing=$($compare -metric AE -fuzz 4% "$work/window-masked.png" "$work/image-masked.png" \
    "$work/difference.png" 2>&1 || true)
[[ $differing == 0 ]] || fail "$differing pixels of the background differ from the image"
grep -q "Couldn't load" "$work/game.log" && fail "the game reported a file it should have taken"
echo "a palette background without magenta shows whole"
