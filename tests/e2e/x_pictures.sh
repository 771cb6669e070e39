# Sourced by the window tests after x_session.sh: screenshots of the game's
# window ($window) as $work/NAME.png, and checks of what they show. A check
# returns 1 and says why in $problem.

problem=

shot() { xwd -silent -id "$window" | /usr/bin/convert xwd:- "$work/$1.png" || fail "screenshot $1"; }

# Colour of one pixel as "r,g,b".
pixel() {
    /usr/bin/convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r+.5)],%[fx:int(255*p{$2,$3}.g+.5)],%[fx:int(255*p{$2,$3}.b+.5)]" info:
}

near() {  # near "r,g,b" R G B: each channel within 8
    local IFS=,
    read -r r g b <<<"$1"
    (( r - $2 <= 8 && $2 - r <= 8 && g - $3 <= 8 && $3 - g <= 8 && b - $4 <= 8 && $4 - b <= 8 ))
}

# Whether a letter tile stands in slot s of a row: tiles are ivory, the
# empty slots dark recesses. Probed just inside the tile's left edge, away
# from its letter.
slot() {  # slot SHOT ROW_Y SLOT tile|empty WHAT
    local colour r
    colour=$(pixel "$1" $((80 + 82 * $3 + 6)) $(($2 + 45)))
    r=${colour%%,*}
    if [[ $4 == tile ]]; then
        (( r > 200 )) || { problem="$5: no tile in slot $3 at y $2 ($colour)"; return 1; }
    else
        (( r < 100 )) || { problem="$5: slot $3 at y $2 is not empty ($colour)"; return 1; }
    fi
}

differs() {  # differs SHOT_A SHOT_B GEOMETRY: number of differing pixels in that area
    /usr/bin/convert "$work/$1.png" "$work/$2.png" -crop "$3" +repage -compose difference -composite \
        -colorspace Gray -threshold 1% -format "%[fx:int(mean*w*h+.5)]" info:
}
clockDiffers() { differs "$1" "$2" 90x32+690+35; }

# Takes screenshot NAME until the check function passes on it, for up to
# about five seconds: the game moves its tiles at its own pace.
settle() {  # settle NAME CHECK
    for _ in $(seq 20); do
        shot "$1"
        "$2" "$1" && return 0
        sleep 0.25
    done
    fail "$problem"
}

key() { xdotool key --window "$window" "$@"; sleep 0.1; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# Help and pause: one panel over the letter rows and the grid, from y 104
# to the foot, the whole width. Its dark ground (14, 20, 44 on the 16-bit
# screen) shows in the margins, where the game shows lighter background.
HOLD_PANEL=800x496+0+104
panelShown() {
    local point colour
    for point in "4 110" "4 590" "795 110" "795 590" "20 350"; do
        colour=$(pixel "$1" $point)
        near "$colour" 8 20 41 || { problem="$1: no panel at $point ($colour)"; return 1; }
    done
}
panelGone() {
    if panelShown "$1"; then
        problem="$1: the panel is still shown"
        return 1
    fi
}
panelDiffers() { differs "$1" "$2" "$HOLD_PANEL"; }

# Clock digits as one value: the same time shows the same picture.
clockPicture() { /usr/bin/convert "$work/$1.png" -crop 90x32+690+35 +repage rgb:- | md5sum | cut -c1-32; }

# All seven tiles in the upper row and none in the lower, no panel over them.
tilesRest() {
    local i
    panelGone "$1" || return 1
    for i in 0 1 2 3 4 5 6; do
        slot "$1" 107 $i tile "at rest" || return 1
        slot "$1" 243 $i empty "at rest" || return 1
    done
}
